/*
 * Ties the refresh countdown to whether the footer can be seen. Each override lets the base class
 * handle a visibility change or a finished load first, then reads the resulting state and starts,
 * pauses or stops the refresh timer to match. Clicks and impressions are passed on to the event
 * manager.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobFooter.h"

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

AdmobFooter::AdmobFooter(std::unique_ptr<Api::Clients::IAdmobFooterClient> client,
                         std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender, float refreshTimeInSeconds,
                         float tryAgainTimeInSeconds)
    : AAdmobBanner("AdmobFooter", std::move(client), std::move(paidEventsSender),
                   refreshTimeInSeconds > 0 ? refreshTimeInSeconds : RefreshTimeInSeconds,
                   tryAgainTimeInSeconds > 0 ? tryAgainTimeInSeconds : TryAgainTimeInSeconds) {}

int AdmobFooter::ImpressionCount() const {
    return EventManager::Instance().ImpressionBanner;
}

bool AdmobFooter::SetVisibility(bool setToVisible) {
    Debug::LogBreadcrumb("AdmobFooter SetVisibility");
    const bool changed = AAdmobBanner::SetVisibility(setToVisible);
    // Follows the resulting state, not the argument, so the timer is right even when the base
    // reports no change. Repeated calls do no harm: ResumeTimer leaves a running countdown alone.
    if (CurrentlyVisible())
        ResumeTimer();
    else
        PauseTimer();
    return changed;
}

void AdmobFooter::ResumeTimer() {
    Debug::LogBreadcrumb("AdmobFooter ResumeTimer");
    // While a request or a retry is pending the countdown stays off; HandleOnAdLoaded starts it
    // once an ad arrives.
    if (!Client() || LoadingState() == Units::LoadingState::Requested || TryAgainTimer()->IsRunning()) return;
    Common::AdTimer* refresh = MutableRefreshTimer();
    if (!refresh) return;
    // Idle gets a full period, paused only the rest: hidden 12 s into 20, the footer refreshes 8 s
    // after it is shown again.
    if (refresh->IsIdle())
        refresh->Start();
    else if (refresh->IsPaused())
        refresh->Resume();
}

void AdmobFooter::PauseTimer() {
    Debug::LogBreadcrumb("AdmobFooter PauseTimer");
    Common::AdTimer* refresh = MutableRefreshTimer();
    if (refresh && refresh->Pause())
        Debug::LogFormat("AdmobBanner: PAUSED Refresh Timer ({0}s)", refresh->RemainingTimeInSeconds());
}

void AdmobFooter::HandleOnAdLoaded() {
    AAdmobBanner::HandleOnAdLoaded();
    Common::AdTimer* refresh = MutableRefreshTimer();
    if (!Client() || !refresh) return;
    // An ad that arrives while hidden leaves the timer idle, so its full period begins when the
    // footer is next shown.
    if (CurrentlyVisible())
        refresh->Start();
    else if (!refresh->IsIdle())
        refresh->Stop();
}

void AdmobFooter::HandleOnAdOpening() {
    EventManager::Instance().EmitClickBanner();
}

void AdmobFooter::EmitShowImpression() {
    AAdmobBanner::EmitShowImpression();
    EventManager::Instance().EmitImpressionBanner();
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
