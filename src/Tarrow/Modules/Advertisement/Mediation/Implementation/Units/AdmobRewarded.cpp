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
    co_await Engine::Wait::NextFrame();
    action();
}

}  // namespace

AdmobRewarded::AdmobRewarded(ClientCreator clientCreator, ClientCreator fastClientCreator,
                             std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender, Action onShowAction,
                             Action onCloseAction)
    : _clientCreator(std::move(clientCreator)),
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
    handlers_.End();
    _tryAgainTimer.DestroyTimer();
    if (_client) {
        Unbind(*_client);
        _client->Destroy();
    }
}

void AdmobRewarded::Bind(Api::Clients::IAdmobRewardedClient& client) {
    auto* c = &client;
    handlers_.Bind(client.OnAdLoaded(), "HandleOnAdLoaded", [this, c] {
        if (IsCurrent(c)) HandleOnAdLoaded();
    });
    handlers_.Bind(client.OnAdFailedToLoad(), "HandleOnAdFailedToLoad", [this, c](std::string error) {
        if (IsCurrent(c)) HandleOnAdFailedToLoad(error);
    });
    handlers_.Bind(client.OnAdOpening(), "HandleOnAdOpening", [this, c] {
        if (IsCurrent(c)) HandleOnAdOpening();
    });
    handlers_.Bind(client.OnUserEarnedReward(), "HandleUserEarnedReward", [this, c] {
        if (IsCurrent(c)) _mustRewardUser = true;
    });
    handlers_.Bind(client.OnAdClosed(), "HandleOnAdClosed", [this, c] {
        if (IsCurrent(c)) HandleOnAdClosed();
    });
    handlers_.Bind(client.OnPaidEvent(), "HandleAdPaidEvent", [this, c](std::int64_t value, std::string currency) {
        if (IsCurrent(c)) HandleAdPaidEvent(value, currency);
    });
    handlers_.Bind(client.OnAdClicked(), "HandleOnAdClicked", [this, c] {
        if (!IsCurrent(c)) return;
        Debug::Log("AdmobRewarded: Ad Clicked.");
        Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Click);
    });
    handlers_.Bind(client.OnAdImpressionRecorded(), "HandleOnAdImpressionRecorded", [this, c] {
        if (!IsCurrent(c)) return;
        Debug::Log("AdmobRewarded: Ad Impression Recorded.");
        Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Impression);
    });
}

void AdmobRewarded::Unbind(Api::Clients::IAdmobRewardedClient& client) {
    handlers_.Unbind(client.OnAdLoaded(), "HandleOnAdLoaded");
    handlers_.Unbind(client.OnAdFailedToLoad(), "HandleOnAdFailedToLoad");
    handlers_.Unbind(client.OnAdOpening(), "HandleOnAdOpening");
    handlers_.Unbind(client.OnUserEarnedReward(), "HandleUserEarnedReward");
    handlers_.Unbind(client.OnAdClosed(), "HandleOnAdClosed");
    handlers_.Unbind(client.OnPaidEvent(), "HandleAdPaidEvent");
    handlers_.Unbind(client.OnAdClicked(), "HandleOnAdClicked");
    handlers_.Unbind(client.OnAdImpressionRecorded(), "HandleOnAdImpressionRecorded");
}

std::string AdmobRewarded::AdUnitId() const {
    return _client ? _client->AdUnitId() : std::string();
}

bool AdmobRewarded::IsLoaded() const {
    return _client && _client->IsLoaded();
}

std::string AdmobRewarded::MediationAdapterClassName() const {
    return _client ? _client->GetMediationAdapterClassName() : std::string();
}

void AdmobRewarded::Load() {
    if (_destroyed) return;
    _tryAgainTimer.Stop();
    if (_client) {
        _client->Destroy();
        // Released at the next load: this one may be in the middle of a call (a show that closes at once).
        _previousClient = std::move(_client);
    }
    _client = _clientCreator ? _clientCreator() : nullptr;
    if (!_client) {
        Debug::LogError("AdmobRewarded: no client was made; nothing is requested");
        return;
    }
    Bind(*_client);
    _client->LoadAd();
    _loadingState = Units::LoadingState::Requested;
    _lastTimesMap[Units::LoadingState::Requested] = DateTime::Now();
}

void AdmobRewarded::HandleOnAdLoaded() {
    Debug::Log("AdmobRewarded: RECEIVED (" + _client->GetMediationAdapterClassName() + ")");
    _loadingState = Units::LoadingState::Loaded;
    _lastTimesMap[Units::LoadingState::Loaded] = DateTime::Now();
    _tryAgainTimer.Stop();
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
    _rewardedAdCallbacks = rewardedAdCallbacks;
    if (_client && _client->IsLoaded()) {
        Debug::Log("AdmobRewarded: SHOW");
        _mustRewardUser = false;
        _client->Show();
        return true;
    }
    if (!_fastClientCreator || _destroyed) return false;
    return ShowFastRewarded(std::move(rewardedAdCallbacks));
}

bool AdmobRewarded::ShowFastRewarded(RewardedAdCallbacks rewardedAdCallbacks) {
    Debug::LogBreadcrumb("AdmobRewarded ShowFastRewarded");
    if (!_fastClientCreator) {
        Debug::LogWarning("AdmobRewarded: no on-demand rewarded unit id is configured; no on-demand ad is shown");
        return false;
    }
    auto& fastUnit = _fastUnits.emplace_back(std::make_unique<AdmobFastRewarded>(
        _fastClientCreator, _paidEventsSender, _defaultOnShowAction, _defaultOnCloseAction,
        handlers_.Guard([this] { ReleaseEndedFastUnits(); })));
    fastUnit->Show(std::move(rewardedAdCallbacks));
    return true;
}

void AdmobRewarded::ReleaseEndedFastUnits() {
    ThreadManager::RunOnMainThread(AfterThisFrame(handlers_.Guard(
        [this] { std::erase_if(_fastUnits, [](const auto& unit) { return unit->FlowEnded(); }); })));
}

void AdmobRewarded::HandleOnAdOpening() {
    UnitSteps::RunGuarded(_defaultOnShowAction, "AdmobRewarded: the open action");
    UnitSteps::RunGuarded(_rewardedAdCallbacks.OnAdShown, "OnAdShown", false);
    Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Show);
    EventManager::Instance().EmitImpressionRewardedVideo();
}

void AdmobRewarded::HandleOnAdClosed() {
    UnitSteps::RunGuarded(_defaultOnCloseAction, "AdmobRewarded: the close action");
    UnitSteps::RunGuarded(_rewardedAdCallbacks.OnAdClosed, "OnAdClosed", false);
    UnitSteps::DecideReward("AdmobRewarded", _mustRewardUser, _rewardedAdCallbacks);
    _mustRewardUser = false;
    Load();
    Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Close);
}

void AdmobRewarded::HandleAdPaidEvent(std::int64_t valueInMicros, const std::string& currency) {
    UnitSteps::ReportPaid(_paidEventsSender.get(), valueInMicros, currency, "rewarded_video", _client->AdUnitId(),
                          _client->GetMediationAdapterClassName(), EventManager::Instance().AllRewardedVideoImpressions(),
                          QVAdType::RewardedVideo);
}

void AdmobRewarded::DestroyAdUnit() {
    Debug::LogBreadcrumb("AdmobRewarded DestroyAdUnit");
    _destroyed = true;
    _tryAgainTimer.Stop();
    if (!_client) return;
    Unbind(*_client);
    _client->Destroy();
    _client.reset();
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
