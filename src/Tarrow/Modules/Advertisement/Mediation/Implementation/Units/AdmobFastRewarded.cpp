/*
 * Runs an on-demand rewarded ad as one flow per Show: request, wait, show, close, reward. Show
 * presents an ad that is already loaded, or else starts Load, where the client's answer races a
 * time-out. Whichever comes first decides what the caller hears, and _adTimedOut tells the later
 * one to stay quiet. The reward is only noted when it is earned and is decided at the close.
 * Failures and the close finish with EndFlow, which tells the owner that the flow is over.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobFastRewarded.h"

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/UnitSteps.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

using Wrappers::FastRewardedFailureCause;

// Requests nothing yet: an ad is asked for only in Load.
AdmobFastRewarded::AdmobFastRewarded(ClientCreator clientCreator,
                                     std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender, Action onShowAction,
                                     Action onCloseAction, Action onFlowEnded)
    : _client(std::move(clientCreator)),
      _paidEventsSender(std::move(paidEventsSender)),
      _timeoutTimer(DefaultTimeout, [this] { HandleTimeout(); }, "TimeoutTimer"),
      _defaultOnShowAction(std::move(onShowAction)),
      _defaultOnCloseAction(std::move(onCloseAction)),
      _onFlowEnded(std::move(onFlowEnded)) {
    Debug::LogBreadcrumb("AdmobFastRewarded AdmobFastRewarded");
    Debug::Log("AdmobFastRewarded: CREATED");
}

AdmobFastRewarded::~AdmobFastRewarded() {
    handlers_.End();
    // The time-out callback holds this object's address, so the timer must not outlive it.
    _timeoutTimer.DestroyTimer();
}

std::string AdmobFastRewarded::AdUnitId() const {
    return _client.AdUnitId();
}

bool AdmobFastRewarded::IsLoaded() const {
    return _client.IsLoaded();
}

std::string AdmobFastRewarded::MediationAdapterClassName() const {
    return _client.AdapterName();
}

void AdmobFastRewarded::DestroyAdUnit() {
    Debug::LogBreadcrumb("AdmobFastRewarded DestroyAdUnit");
    // Stopped before the client is dropped, so that no time-out is reported for a request that was
    // given up.
    _timeoutTimer.Stop();
    _client.Drop(&handlers_);
}

// The callbacks are stored first, because Load may already report a failure through them. The
// result is true even without a network; the real outcome comes through the callbacks.
bool AdmobFastRewarded::Show(RewardedAdCallbacks rewardedAdCallbacks) {
    Debug::LogBreadcrumb("AdmobFastRewarded Show");
    _rewardedAdCallbacks = std::move(rewardedAdCallbacks);
    if (_hasExpired || !IsLoaded())
        Load();
    else
        _client.Get()->Show();
    return true;
}

void AdmobFastRewarded::Load() {
    Debug::LogBreadcrumb("AdmobFastRewarded Load");
    // Checked before anything changes: the caller gets NoInternet without OnFastAdRequested, the
    // present client stays, and no timer starts.
    if (!Native::IsNetworkAvailable()) {
        Fail(FastRewardedFailureCause::NoInternet, "");
        EndFlow();
        return;
    }
    UnitSteps::RunGuarded(_rewardedAdCallbacks.OnFastAdRequested, "OnFastAdRequested");
    auto* client = _client.Renew(handlers_, Handlers());
    _hasExpired = false;
    _flowEnded = false;
    // Cleared before the request goes out. Left over from an earlier flow, it would make
    // HandleOnAdLoaded pass over the new ad without showing it.
    _adTimedOut = false;
    _timeoutTimer.Start();
    // Without a client nothing answers: the time-out ends the flow.
    if (!client) {
        Debug::LogError("AdmobFastRewarded: no client was made; nothing is requested");
        return;
    }
    // Bound before LoadAd, so that no event of this request finds its subscriber missing.
    BindRewardEvents(*client);
    client->LoadAd();
}

// The events handed to Renew with each new client; the two that only rewarded ads have are bound
// in BindRewardEvents. The click and impression handlers use nothing of the unit and so capture
// nothing.
FullScreenClient<Api::Clients::IAdmobRewardedClient>::Handlers AdmobFastRewarded::Handlers() {
    return {.Loaded = [this] { HandleOnAdLoaded(); },
            .FailedToLoad = [this](const std::string& error) { HandleOnAdFailedToLoad(error); },
            .Opening = [this] { HandleOnAdOpening(); },
            .Closed = [this] { HandleOnAdClosed(); },
            .Paid = [this](std::int64_t value, const std::string& currency) { HandleAdPaidEvent(value, currency); },
            .Clicked =
                [] {
                    Debug::LogBreadcrumb("AdmobFastRewarded HandleOnAdClicked");
                    Debug::Log("AdmobFastRewarded: Ad Clicked.");
                    Analytics::SendAdAnalytics(AdvertisementType::FastRewarded, AdvertisementEvent::Click);
                },
            .ImpressionRecorded =
                [] {
                    Debug::LogBreadcrumb("AdmobFastRewarded HandleOnAdImpressionRecorded");
                    Debug::Log("AdmobFastRewarded: Ad Impression Recorded.");
                    Analytics::SendAdAnalytics(AdvertisementType::FastRewarded, AdvertisementEvent::Impression);
                }};
}

void AdmobFastRewarded::BindRewardEvents(Api::Clients::IAdmobRewardedClient& client) {
    handlers_.Bind(client.OnAdFailedToShow(), "HandleOnAdFailedToShow",
                   _client.ForCurrent(std::function<void(std::string)>([this](std::string) {
                       Debug::LogBreadcrumb("AdmobFastRewarded HandleOnAdFailedToShow");
                       // Makes the next Show load a new ad, even if this one still answers as
                       // loaded.
                       _hasExpired = true;
                   })));
    handlers_.Bind(client.OnUserEarnedReward(), "HandleUserEarnedReward",
                   _client.ForCurrent(std::function<void()>([this] {
                       Debug::LogBreadcrumb("AdmobFastRewarded HandleUserEarnedReward");
                       // Only noted here; HandleOnAdClosed passes it to DecideReward once the ad
                       // is gone.
                       _mustRewardUser = true;
                   })));
}

// Reports the failure but does not end the flow; each caller follows it with EndFlow.
void AdmobFastRewarded::Fail(FastRewardedFailureCause cause, const std::string& error) {
    UnitSteps::RunGuarded(_rewardedAdCallbacks.OnFastAdFailed, "OnFastAdFailed", cause, error);
}

// Every caller makes this its last step, so the owner hears of the end after the caller's
// callbacks have had the outcome. The owner's action may be empty.
void AdmobFastRewarded::EndFlow() {
    _flowEnded = true;
    if (_onFlowEnded) _onFlowEnded();
}

void AdmobFastRewarded::HandleTimeout() {
    Debug::LogBreadcrumb("AdmobFastRewarded HandleTimeout");
    // Set before the callbacks run, so an ad or a failure that comes later is known to be late.
    _adTimedOut = true;
    Fail(Native::IsNetworkAvailable() ? FastRewardedFailureCause::Timeout : FastRewardedFailureCause::NoInternet, "");
    EndFlow();
}

void AdmobFastRewarded::HandleOnAdLoaded() {
    Debug::LogBreadcrumb("AdmobFastRewarded HandleOnAdLoaded");
    Debug::Log("AdmobFastRewarded: RECEIVED (" + _client.AdapterName() + ")");
    _timeoutTimer.Stop();
    // The caller has already been told of the time-out, so a late ad is not put on screen unasked.
    // It stays with the client, and the next Show can present it at once if it is still loaded.
    if (_adTimedOut) return;
    EventManager::Instance().EmitRewardedVideoReady();
    Debug::Log("AdmobFastRewarded: SHOW");
    // Starts the new showing without a reward left from an earlier one.
    _mustRewardUser = false;
    _client.Get()->Show();
}

void AdmobFastRewarded::HandleOnAdFailedToLoad(const std::string& error) {
    Debug::LogBreadcrumb("AdmobFastRewarded HandleOnAdFailedToLoad");
    Debug::Log("AdmobFastRewarded: NO FILL (" + error + ")");
    // Read before Fail, whose callback may start a new flow and clear the flag. After a time-out
    // the failure and the end were already reported, so neither is repeated.
    const bool reported = !_adTimedOut;
    if (reported)
        Fail(Native::IsNetworkAvailable() ? FastRewardedFailureCause::Other : FastRewardedFailureCause::NoInternet,
             error);
    _timeoutTimer.Stop();
    if (reported) EndFlow();
}

// The show is counted here, when the ad really opens, and not when Show asks for it.
void AdmobFastRewarded::HandleOnAdOpening() {
    Debug::LogBreadcrumb("AdmobFastRewarded HandleOnAdOpening");
    UnitSteps::RunGuarded(_defaultOnShowAction, "AdmobFastRewarded: the open action");
    UnitSteps::RunGuarded(_rewardedAdCallbacks.OnAdShown, "OnAdShown", true);
    Analytics::SendAdAnalytics(AdvertisementType::FastRewarded, AdvertisementEvent::Show);
    EventManager::Instance().EmitImpressionFastRewardedVideo();
}

void AdmobFastRewarded::HandleOnAdClosed() {
    Debug::LogBreadcrumb("AdmobFastRewarded HandleOnAdClosed");
    UnitSteps::RunGuarded(_defaultOnCloseAction, "AdmobFastRewarded: the close action");
    UnitSteps::RunGuarded(_rewardedAdCallbacks.OnAdClosed, "OnAdClosed", true);
    // Decided after the close callbacks. The flag is cleared right after, so one earned reward
    // cannot count for the next ad.
    UnitSteps::DecideReward("AdmobFastRewarded", _mustRewardUser, _rewardedAdCallbacks);
    _mustRewardUser = false;
    Analytics::SendAdAnalytics(AdvertisementType::FastRewarded, AdvertisementEvent::Close);
    EndFlow();
}

// The payment is reported as rewarded video with the rewarded video impression count, while shows,
// clicks and closes go to analytics as FastRewarded.
void AdmobFastRewarded::HandleAdPaidEvent(std::int64_t valueInMicros, const std::string& currency) {
    Debug::LogBreadcrumb("AdmobFastRewarded HandleAdPaidEvent");
    UnitSteps::ReportPaid(_paidEventsSender.get(), valueInMicros, currency, "rewarded_video", _client.AdUnitId(),
                          _client.AdapterName(), EventManager::Instance().AllRewardedVideoImpressions(),
                          QVAdType::RewardedVideo);
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
