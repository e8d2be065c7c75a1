/*
 * Shows the results after a round and decides what follows them. Show waits InitialDelay and then
 * queues ResultsStep on GameTasks; that step fills the rows and goes through an interstitial to
 * Appear, whose animation leads to BannerStep. Continue hides the panel and goes either to
 * EndGamePanel or through a second interstitial to NextRoundStep. The footer banner ban spans
 * these steps: BannerStep adds it, and OnContinue, NextRoundStep or OnDestroy removes it.
 */
#include "screens/panels/UiEndRoundPanel.h"

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/MrecAd.h"
#include "engine/World.h"
#include "screens/panels/PanelMrec.h"
#include "game/Events/IEndRoundPanelShow.h"
#include "game/session/GameController.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/session/GameTasks.h"
#include "game/items/InventoryHelper.h"
#include "Tarrow/Modules/Inventory/InventoryAdsExtension.h"
#include "screens/vip/VipService.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace Hearts {

using Tarrow::Modules::Advertisement::Ads;
using Tarrow::Modules::Advertisement::Wrappers::InterstitialShowEvent;
using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;

using Tarrow::QVAdType;

namespace {

void Announce(bool visible) {
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<IEndRoundPanelShow>(
            [visible](IEndRoundPanelShow& listener) { listener.OnEndRoundPanelShow(visible); });
}

}  // namespace

void UiEndRoundPanel::Awake() {
    if (auto* button = Continue.Get()) button->OnClick().AddListener([this] { OnContinue(); });
    if (auto* button = RemoveAds.Get()) button->OnClick().AddListener([this] { OnRemoveAds(); });
    RefreshRemoveAds();
}

// A missing VIP service or a missing inventory counts as ads not allowed, so the remove-ads button
// stays hidden unless both can be asked.
bool UiEndRoundPanel::AreAdsAllowed() {
    const auto* vip = VipService::Current();
    if (!vip || vip->IsNoAds()) return false;
    const auto* inventory = InventoryHelper::Current();
    return inventory && !Tarrow::Helpers::InventoryAdsExtension::HasNoAdsItem(*inventory);
}

void UiEndRoundPanel::RefreshRemoveAds() {
    if (auto* button = RemoveAds.Get()) button->Owner().SetActive(AreAdsAllowed());
}

// The panel comes in again when the VIP screen goes, without the button if ads are gone now.
void UiEndRoundPanel::OnRemoveAds() {
    if (auto* mrec = Ads::Mrec()) mrec->Hide();
    if (auto* vip = vipPanel.Get()) vip->Show([this] { Appear(); });
}

void UiEndRoundPanel::Start() {
    if (auto* vip = vipPanel.Get()) {
        // Keeps the very object subscribed to, so OnDestroy hands the token back to it even if
        // vipPanel has since been pointed elsewhere.
        subscribedVip_ = vip;
        vipHideToken_ = vip->OnHide.Subscribe([this] { RefreshRemoveAds(); });
    }
    // Gives each row 75/585 of the body height: a body 1170 high makes rows of 150. This is
    // measured once, so a later resize does not reach the rows.
    if (auto* body = EndPanelRectTransform.Get())
        for (auto& element : PlayersLayoutElements)
            if (auto* layout = element.Get())
                layout->SetPreferredHeight(body->Height() * FIX_LAYOUT_MULTIPLY_BY / FIX_LAYOUT_DIVIDE_BY);
}

void UiEndRoundPanel::OnDestroy() {
    if (auto* vip = subscribedVip_.Get()) vip->OnHide.Unsubscribe(vipHideToken_);
    // Covers a panel destroyed while its results are up; the ban would otherwise outlive it and
    // keep the footer banner hidden.
    AdVisibilityBanManager::RemoveBan(QVAdType::Banner, _footerBan);
}

void UiEndRoundPanel::Show() {
    RefreshRemoveAds();
    // The delay only postpones the queueing. ResultsStep then takes its turn behind the table
    // tasks already in GameTasks.
    GetWorld().InvokeAfter(
        InitialDelay,
        [this] {
            if (auto* tasks = GameTasks::Instance()) tasks->AddAction([this] { ResultsStep(); });
        },
        Engine::TimeBase::Scaled, &Owner());
}

void UiEndRoundPanel::ResultsStep() {
    RefreshRemoveAds();
    // OnContinue disabled both buttons for the previous round, so they have to be enabled again
    // before each showing.
    for (auto* button : {Continue.Get(), RemoveAds.Get()})
        if (button) button->SetInteractable(true);
    const auto* controller = GameController::Instance();
    UpdateRows(controller && controller->Logic() ? &controller->Logic()->Score() : nullptr);
    if (auto* interstitial = Ads::Interstitial())
        interstitial->Show(InterstitialShowEvent::EndRoundBeforeResults, [this] { Appear(); });
    else
        Appear();
    // These two calls sit outside the interstitial's callback, so they depend on the results step
    // being reached and not on Appear having run.
    Announce(true);
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PushHandler(*this);
}

void UiEndRoundPanel::Appear() {
    if (auto* animation = Animation.Get()) animation->ShowAnimation([this] { BannerStep(); });
}

void UiEndRoundPanel::BannerStep() {
    auto* mrec = Ads::Mrec();
    // An MREC that exists but is not available leaves the footer banner alone. Otherwise the
    // banner is banned first, and the MREC, if there is one, goes over the placeholder.
    if (mrec && !mrec->IsAvailable()) return;
    AdVisibilityBanManager::AddBan(QVAdType::Banner, _footerBan);
    if (auto* placeholder = BannerPlaceholder.Get(); mrec && placeholder) PanelMrec::ShowOver(*mrec, *placeholder);
}

void UiEndRoundPanel::OnContinue() {
    auto* button = Continue.Get();
    // The button's own state is the guard: the first click turns it off, so a second one during
    // the slide-out cannot start another round.
    if (button && !button->Interactable()) return;
    if (button) button->SetInteractable(false);
    if (auto* removeAds = RemoveAds.Get()) removeAds->SetInteractable(false);
    const auto* controller = GameController::Instance();
    const bool finished = controller && controller->Logic() && controller->Logic()->GameFinished();
    Hide();
    if (finished) {
        // The end-of-game panel has a footer ban of its own, so this one can go at once. On the
        // next-round path it stays through the interstitial.
        AdVisibilityBanManager::RemoveBan(QVAdType::Banner, _footerBan);
        if (auto* endGame = EndGamePanel.Get()) endGame->Show();
        return;
    }
    if (auto* interstitial = Ads::Interstitial())
        interstitial->Show(InterstitialShowEvent::EndRoundAfterResults, [this] { NextRoundStep(); });
    else
        NextRoundStep();
}

void UiEndRoundPanel::Hide() {
    if (auto* animation = Animation.Get()) animation->HideAnimation();
    if (auto* mrec = Ads::Mrec()) mrec->Hide();
    Announce(false);
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
}

void UiEndRoundPanel::NextRoundStep() {
    auto* tasks = GameTasks::Instance();
    auto* controller = GameController::Instance();
    if (!tasks || !controller) return;
    // The delay and the unban are queued before StartRound, so tasks the new round adds to this
    // queue come after them. The banner thus stays hidden for another 1.5 seconds of queue time.
    tasks->AddDelay(DelayToLetInterstitialShow);
    tasks->AddAction([this] { AdVisibilityBanManager::RemoveBan(QVAdType::Banner, _footerBan); });
    controller->StartRound();
}

}  // namespace Hearts
