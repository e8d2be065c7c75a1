#pragma once
// The round results: the four players' round points and totals, sorted, with the round's badges. Its
// Continue deals the next round, or hands over to the end-of-game panel when the game is over.
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBan.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectTransform.h"
#include "game/View/IEndRoundPanel.h"
#include "screens/panels/UiEndGamePanel.h"
#include "screens/panels/UiEndRoundPanelAnim.h"
#include "screens/panels/UiPlayersTablePanel.h"
#include "screens/vip/UiUtilityVip.h"
#include "ui_toolkit/EscButton/IEscButtonHandler.h"

namespace Hearts {

class UiEndRoundPanel : public UiPlayersTablePanel, public IEndRoundPanel, public UiToolkit::IEscButtonHandler {
    ENGINE_TYPE_NAME("Hearts.UiEndRoundPanel")
public:
    static constexpr float DelayToLetInterstitialShow = 1.5f;
    static constexpr float FIX_LAYOUT_MULTIPLY_BY = 75;
    static constexpr float FIX_LAYOUT_DIVIDE_BY = 585;
    static constexpr const char* BanReason = "End Round Panel";

    Engine::Handle<UiEndRoundPanelAnim> Animation;
    Engine::Handle<Engine::Ui::RectTransform> BannerPlaceholder;
    Engine::Handle<Engine::Ui::Button> Continue;
    // Shown only while ads can still be removed; opens the VIP screen.
    Engine::Handle<Engine::Ui::Button> RemoveAds;
    Engine::Handle<UiUtilityVip> vipPanel;
    Engine::Handle<UiEndGamePanel> EndGamePanel;
    Engine::Handle<Engine::Ui::RectTransform> EndPanelRectTransform;
    std::vector<Engine::Handle<Engine::Ui::LayoutElement>> PlayersLayoutElements;
    float InitialDelay = 1;

    void Show() override;
    void Hide();
    // The results swallow the back key.
    void OnEscButtonPressed() override {}
    const Tarrow::Modules::Advertisement::Common::AdVisibilityBan& FooterBan() const { return _footerBan; }
    // A VIP service (VIP on) that removes no ads and no no-ads item in the inventory.
    static bool AreAdsAllowed();
    void RefreshRemoveAds();
    void OnRemoveAds();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ResultsStep();
    void Appear();
    void BannerStep();
    void OnContinue();
    void NextRoundStep();

    Tarrow::Modules::Advertisement::Common::AdVisibilityBan _footerBan{BanReason};
    Engine::Handle<UiUtilityVip> subscribedVip_;
    int vipHideToken_ = -1;
};

}  // namespace Hearts
