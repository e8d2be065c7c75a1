#pragma once
// The running game's score history, one finished round at a time with the goal score; the player pages
// back and forward. While it is up the table stands still and the back key closes it.
#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/Handle.h"
#include "screens/panels/UiPlayersTablePanel.h"
#include "ui_toolkit/EscButton/IEscButtonHandler.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "screens/panels/UiScorePanelAnim.h"

namespace Hearts {

class UiScorePanel : public UiPlayersTablePanel, public UiToolkit::IEscButtonHandler {
    ENGINE_TYPE_NAME("Hearts.UiScorePanel")
public:
    Engine::Handle<UiScorePanelAnim> Animation;
    Engine::Handle<Engine::Ui::Button> CloseButton, BackButton, ForwardButton;
    Engine::Handle<Engine::Ui::Text> MatchScore;
    Tarrow::LocalizationString MatchScoreFormat{"score_panel_goal_format"};
    Engine::Handle<Engine::Ui::Text> RoundNum;
    Tarrow::LocalizationString RoundNumFormat{"score_panel_round_format"};

    void Show();
    void Hide();
    void SetCurrentRoundToLast();
    void OnEscButtonPressed() override { Hide(); }
    int CurrentRoundIndex() const { return currentRoundIndex; }
    bool IsShown() const { return _isShown; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int FinishedRounds() const;

    int currentRoundIndex = 0;
    bool _isShown = false;
};

}  // namespace Hearts
