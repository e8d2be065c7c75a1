/*
 * Keeps a rewarded ad loaded and turns each show into callbacks and a reward decision. Load renews
 * the client and binds its events; a failure starts the retry timer, and a close decides the
 * reward and loads again. The earned-reward event only raises a flag, which Show clears and
 * HandleOnAdClosed reads. When no ad is ready, Show can pass the request to an on-demand unit,
 * which lives in a list here and is removed a frame after it reports its end.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"

#include <algorithm>

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/UnitSteps.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "Tarrow/Time/DateTime.h"
#include "engine/Routine.h"
#include "engine/Wait.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

namespace {

// An on-demand unit tells of its end from inside one of its own handlers: it is released a frame later.
Engine::Routine AfterThisFrame(std::function<void()> action) {
    // The action is a by-value parameter, so the coroutine's own frame keeps it alive across the
    // wait.
    co_await Engine::Wait::NextFrame();
    action();
}

}  // namespace

AdmobRewarded::AdmobRewarded(ClientCreator clientCreator, ClientCreator fastClientCreator,
                             std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender, Action onShowAction,
                             Action onCloseAction)
    : _client(std::move(clientCreator)),
      _fastClientCreator(std::move(fastClientCreator)),
      _paidEventsSender(std::move(paidEventsSender)),
      _tryAgainTimer(DefaultTryAgainTimeInSeconds, [this] { Load(); }, "TryAgainTimer"),
      _defaultOnShowAction(std::move(onShowAction)),
      _defaultOnCloseAction(std::move(onCloseAction)) {
    Debug::LogBreadcrumb("AdmobRewarded AdmobRewarded");
    Debug::Log("AdmobRewarded: CREATED");
    Load();
}

AdmobRewarded::~AdmobRewarded() {
    // Ended before the members go, since the callbacks given to the client, to the on-demand units
    // and to the delayed release all capture this.
    handlers_.End();
    _tryAgainTimer.DestroyTimer();
}

FullScreenClient<Api::Clients::IAdmobRewardedClient>::Handlers AdmobRewarded::Handlers() {
    return {.Loaded = [this] { HandleOnAdLoaded(); },
            .FailedToLoad = [this](const std::string& error) { HandleOnAdFailedToLoad(error); },
            .Opening = [this] { HandleOnAdOpening(); },
            .Closed = [this] { HandleOnAdClosed(); },
            .Paid = [this](std::int64_t value, const std::string& currency) { HandleAdPaidEvent(value, currency); },
            .Clicked =
                [] {
                    Debug::Log("AdmobRewarded: Ad Clicked.");
                    Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Click);
                },
            .ImpressionRecorded =
                [] {
                    Debug::Log("AdmobRewarded: Ad Impression Recorded.");
                    Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Impression);
                }};
}

void AdmobRewarded::BindRewardEvents(Api::Clients::IAdmobRewardedClient& client) {
    // Grants nothing by itself; HandleOnAdClosed reads the flag. The name must match the one
    // DestroyAdUnit uses to unbind the event.
    handlers_.Bind(client.OnUserEarnedReward(), "HandleUserEarnedReward",
                   _client.ForCurrent(std::function<void()>([this] { _mustRewardUser = true; })));
}

std::string AdmobRewarded::AdUnitId() const {
    return _client.AdUnitId();
}

bool AdmobRewarded::IsLoaded() const {
    return _client.IsLoaded();
}

std::string AdmobRewarded::MediationAdapterClassName() const {
    return _client.AdapterName();
}

void AdmobRewarded::Load() {
    if (_destroyed) return;
    _tryAgainTimer.Stop();
    auto* client = _client.Renew(handlers_, Handlers());
    if (!client) {
        Debug::LogError("AdmobRewarded: no client was made; nothing is requested");
        return;
    }
    // Each load has a new client, so this event has to be bound again every time, and before the
    // request goes out.
    BindRewardEvents(*client);
    client->LoadAd();
    _loadingState = Units::LoadingState::Requested;
    _lastTimesMap[Units::LoadingState::Requested] = DateTime::Now();
}

void AdmobRewarded::HandleOnAdLoaded() {
    Debug::Log("AdmobRewarded: RECEIVED (" + _client.AdapterName() + ")");
    _loadingState = Units::LoadingState::Loaded;
    _lastTimesMap[Units::LoadingState::Loaded] = DateTime::Now();
    _tryAgainTimer.Stop();
    // Sent last, so a listener that asks this unit for its state already sees Loaded, with the
    // retry stopped.
    EventManager::Instance().EmitRewardedVideoReady();
}

void AdmobRewarded::HandleOnAdFailedToLoad(const std::string& error) {
    Debug::LogFormat("AdmobRewarded: NO FILL ({0}). Try again in {1}s", error, _tryAgainTimer.DurationInSeconds());
    _loadingState = Units::LoadingState::Failed;
    _lastTimesMap[Units::LoadingState::Failed] = DateTime::Now();
    _tryAgainTimer.Start();
}

bool AdmobRewarded::Show(RewardedAdCallbacks rewardedAdCallbacks) {
    Debug::LogBreadcrumb("AdmobRewarded Show");
    // Copied, not moved, because the same callbacks may still have to be handed to an on-demand
    // unit below.
    _rewardedAdCallbacks = rewardedAdCallbacks;
    if (_client.IsLoaded()) {
        Debug::Log("AdmobRewarded: SHOW");
        // Cleared before the ad is shown, so that only a reward event arriving from now on can
        // count for this show.
        _mustRewardUser = false;
        _client.Get()->Show();
        return true;
    }
    // From here on, true means that an on-demand unit has taken the request, not that an ad will
    // appear; the caller learns the outcome from the callbacks.
    if (!_fastClientCreator || _destroyed) return false;
    return ShowFastRewarded(std::move(rewardedAdCallbacks));
}

bool AdmobRewarded::ShowFastRewarded(RewardedAdCallbacks rewardedAdCallbacks) {
    Debug::LogBreadcrumb("AdmobRewarded ShowFastRewarded");
    // Show has checked this already, but the method is public and can be called directly.
    if (!_fastClientCreator) {
        Debug::LogWarning("AdmobRewarded: no on-demand rewarded unit id is configured; no on-demand ad is shown");
        return false;
    }
    // Stored before its Show runs, because without network the flow ends at once, inside that
    // call. The list holds pointers, so adding another unit does not move those already running.
    auto& fastUnit = _fastUnits.emplace_back(std::make_unique<AdmobFastRewarded>(
        _fastClientCreator, _paidEventsSender, _defaultOnShowAction, _defaultOnCloseAction,
        handlers_.Guard([this] { ReleaseEndedFastUnits(); })));
    fastUnit->Show(std::move(rewardedAdCallbacks));
    return true;
}

void AdmobRewarded::ReleaseEndedFastUnits() {
    // Deleting the unit now would destroy it while its own handler is still running. The delayed
    // action is guarded again because this object may be gone by the next frame. A pass removes
    // every ended unit: if two end in the same frame, the first pass takes both and the second
    // finds none.
    ThreadManager::RunOnMainThread(AfterThisFrame(handlers_.Guard(
        [this] { std::erase_if(_fastUnits, [](const auto& unit) { return unit->FlowEnded(); }); })));
}

void AdmobRewarded::HandleOnAdOpening() {
    // The configured action runs before the caller's callback. Both are guarded, so analytics and
    // the impression event follow even if one fails.
    UnitSteps::RunGuarded(_defaultOnShowAction, "AdmobRewarded: the open action");
    UnitSteps::RunGuarded(_rewardedAdCallbacks.OnAdShown, "OnAdShown", false);
    Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Show);
    EventManager::Instance().EmitImpressionRewardedVideo();
}

void AdmobRewarded::HandleOnAdClosed() {
    UnitSteps::RunGuarded(_defaultOnCloseAction, "AdmobRewarded: the close action");
    UnitSteps::RunGuarded(_rewardedAdCallbacks.OnAdClosed, "OnAdClosed", false);
    // The caller hears of the close first and of the reward second. The flag is reset only after
    // this call has read it.
    UnitSteps::DecideReward("AdmobRewarded", _mustRewardUser, _rewardedAdCallbacks);
    _mustRewardUser = false;
    // If one of the callbacks above destroyed the unit, this returns without a request.
    Load();
    Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Close);
}

void AdmobRewarded::HandleAdPaidEvent(std::int64_t valueInMicros, const std::string& currency) {
    // Takes the unit id and the adapter from the client now held, so it has to run before a later
    // Load replaces that client.
    UnitSteps::ReportPaid(_paidEventsSender.get(), valueInMicros, currency, "rewarded_video", _client.AdUnitId(),
                          _client.AdapterName(), EventManager::Instance().AllRewardedVideoImpressions(),
                          QVAdType::RewardedVideo);
}

void AdmobRewarded::DestroyAdUnit() {
    Debug::LogBreadcrumb("AdmobRewarded DestroyAdUnit");
    _destroyed = true;
    _tryAgainTimer.Stop();
    // This event is bound outside the common set given to Renew, so it is unbound by name here,
    // while the client still exists. The check covers a unit whose client was never made or is
    // already dropped. On-demand units are left alone and go on until their own flow ends.
    if (auto* client = _client.Get()) handlers_.Unbind(client->OnUserEarnedReward(), "HandleUserEarnedReward");
    _client.Drop(&handlers_);
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
