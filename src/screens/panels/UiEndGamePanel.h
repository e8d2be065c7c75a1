#pragma once
// Closes a game: a win or loss headline with its sound, the final score table, Play again, the full
// score history and sharing. The footer banner stays hidden until the next game has been queued.
#include <optional>

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBan.h"
#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Sprite.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Vec2.h"
#include "screens/panels/UiPlayersTablePanel.h"
#include "screens/panels/UiScorePanel.h"
#include "ui_toolkit/EscButton/IEscButtonHandler.h"

namespace Hearts {

class UiEndGamePanel : public UiPlayersTablePanel, public UiToolkit::IEscButtonHandler {
    ENGINE_TYPE_NAME("Hearts.UiEndGamePanel")
public:
    static constexpr const char* BanReason = "End Game Panel";
    static constexpr float ScoreButtonFitDelay = 0.1f;
    static constexpr double MoreGamesDelay = 1.0;

    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::Ui::CanvasGroup> ContentCanvasGroup;
    Engine::Handle<Engine::Ui::RectTransform> Panel;
    Engine::Handle<Engine::Ui::Text> Title;
    Tarrow::LocalizationString TitleWin{"end_game_title_win"};
    Tarrow::LocalizationString TitleLose{"end_game_title_lose"};
    Engine::Handle<Engine::Ui::Button> PlayAgain;
    Engine::Handle<Engine::Ui::Button> Share;
    Engine::Handle<Engine::Ui::Image> LightEffectPortrait, LightEffectLandscape;
    Engine::Handle<Engine::Ui::RectTransform> ExternalScoreButtonLandscape;
    Engine::Handle<Engine::Ui::Button> ScoreButton;
    Engine::Handle<UiScorePanel> ScorePanel;
    float AppearTime = 0.35f;
    Engine::Ui::Vec2 AnchoredPosition;
    Engine::Handle<Engine::Ui::Image> appIcon;
    std::optional<Engine::Ui::Sprite> facebookIcon, whatsappIcon;

    void Show();
    void Hide();
    // The back key does nothing while the panel is up.
    void OnEscButtonPressed() override {}
    bool IsShown() const { return shown; }
    const Tarrow::Modules::Advertisement::Common::AdVisibilityBan& FooterBan() const { return _footerBan; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetMessengerIcon();
    void FitScoreButton();
    void NewGameStep();

    Tarrow::Modules::Advertisement::Common::AdVisibilityBan _footerBan{BanReason};
    // Play again acts once per showing: a second tap while the panel slides out starts nothing.
    bool shown = false;
    Engine::DelayedCallId moreGamesCall_{};
};

}  // namespace Hearts
