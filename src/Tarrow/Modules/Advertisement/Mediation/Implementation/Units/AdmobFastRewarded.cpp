#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobFastRewarded.h"

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/UnitSteps.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

using Wrappers::FastRewardedFailureCause;

AdmobFastRewarded::AdmobFastRewarded(ClientCreator clientCreator,
                                     std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender, Action onShowAction,
                                     Action onCloseAction, Action onFlowEnded)
    : _clientCreator(std::move(clientCreator)),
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
    _timeoutTimer.DestroyTimer();
    if (_client) _client->Destroy();
}

std::string AdmobFastRewarded::AdUnitId() const {
    return _client ? _client->AdUnitId() : std::string();
}

bool AdmobFastRewarded::IsLoaded() const {
    return _client && _client->IsLoaded();
}

std::string AdmobFastRewarded::MediationAdapterClassName() const {
    return _client ? _client->GetMediationAdapterClassName() : std::string();
}

void AdmobFastRewarded::DestroyAdUnit() {
    Debug::LogBreadcrumb("AdmobFastRewarded DestroyAdUnit");
    _timeoutTimer.Stop();
    if (_client) _client->Destroy();
}

bool AdmobFastRewarded::Show(RewardedAdCallbacks rewardedAdCallbacks) {
    Debug::LogBreadcrumb("AdmobFastRewarded Show");
    _rewardedAdCallbacks = std::move(rewardedAdCallbacks);
    if (_hasExpired || !IsLoaded())
        Load();
    else
        _client->Show();
    return true;
}

void AdmobFastRewarded::Load() {
    Debug::LogBreadcrumb("AdmobFastRewarded Load");
    if (!Native::IsNetworkAvailable()) {
        Fail(FastRewardedFailureCause::NoInternet, "");
        EndFlow();
        return;
    }
    UnitSteps::RunGuarded(_rewardedAdCallbacks.OnFastAdRequested, "OnFastAdRequested");
    if (_client) {
        _client->Destroy();
        _previousClient = std::move(_client);
    }
    _client = _clientCreator ? _clientCreator() : nullptr;
    _hasExpired = false;
    _flowEnded = false;
    _adTimedOut = false;
    _timeoutTimer.Start();
    // Without a client nothing answers: the time-out ends the flow.
    if (!_client) {
        Debug::LogError("AdmobFastRewarded: no client was made; nothing is requested");
        return;
    }
    Bind(*_client);
    _client->LoadAd();
}

void AdmobFastRewarded::Bind(Api::Clients::IAdmobRewardedClient& client) {
    auto* c = &client;
    handlers_.Bind(client.OnAdLoaded(), "HandleOnAdLoaded", [this, c] {
        if (IsCurrent(c)) HandleOnAdLoaded();
    });
    handlers_.Bind(client.OnAdFailedToLoad(), "HandleOnAdFailedToLoad", [this, c](std::string error) {
        if (IsCurrent(c)) HandleOnAdFailedToLoad(error);
    });
    handlers_.Bind(client.OnAdFailedToShow(), "HandleOnAdFailedToShow", [this, c](std::string) {
        Debug::LogBreadcrumb("AdmobFastRewarded HandleOnAdFailedToShow");
        if (IsCurrent(c)) _hasExpired = true;
    });
    handlers_.Bind(client.OnAdOpening(), "HandleOnAdOpening", [this, c] {
        if (IsCurrent(c)) HandleOnAdOpening();
    });
    handlers_.Bind(client.OnUserEarnedReward(), "HandleUserEarnedReward", [this, c] {
        Debug::LogBreadcrumb("AdmobFastRewarded HandleUserEarnedReward");
        if (IsCurrent(c)) _mustRewardUser = true;
    });
    handlers_.Bind(client.OnAdClosed(), "HandleOnAdClosed", [this, c] {
        if (IsCurrent(c)) HandleOnAdClosed();
    });
    handlers_.Bind(client.OnPaidEvent(), "HandleAdPaidEvent", [this, c](std::int64_t value, std::string currency) {
        if (IsCurrent(c)) HandleAdPaidEvent(value, currency);
    });
    handlers_.Bind(client.OnAdClicked(), "HandleOnAdClicked", [this, c] {
        Debug::LogBreadcrumb("AdmobFastRewarded HandleOnAdClicked");
        if (!IsCurrent(c)) return;
        Debug::Log("AdmobFastRewarded: Ad Clicked.");
        Analytics::SendAdAnalytics(AdvertisementType::FastRewarded, AdvertisementEvent::Click);
    });
    handlers_.Bind(client.OnAdImpressionRecorded(), "HandleOnAdImpressionRecorded", [this, c] {
        Debug::LogBreadcrumb("AdmobFastRewarded HandleOnAdImpressionRecorded");
        if (!IsCurrent(c)) return;
        Debug::Log("AdmobFastRewarded: Ad Impression Recorded.");
        Analytics::SendAdAnalytics(AdvertisementType::FastRewarded, AdvertisementEvent::Impression);
    });
}

void AdmobFastRewarded::Fail(FastRewardedFailureCause cause, const std::string& error) {
    UnitSteps::RunGuarded(_rewardedAdCallbacks.OnFastAdFailed, "OnFastAdFailed", cause, error);
}

void AdmobFastRewarded::EndFlow() {
    _flowEnded = true;
    if (_onFlowEnded) _onFlowEnded();
}

void AdmobFastRewarded::HandleTimeout() {
    Debug::LogBreadcrumb("AdmobFastRewarded HandleTimeout");
    _adTimedOut = true;
    Fail(Native::IsNetworkAvailable() ? FastRewardedFailureCause::Timeout : FastRewardedFailureCause::NoInternet, "");
    EndFlow();
}

void AdmobFastRewarded::HandleOnAdLoaded() {
    Debug::LogBreadcrumb("AdmobFastRewarded HandleOnAdLoaded");
    Debug::Log("AdmobFastRewarded: RECEIVED (" + _client->GetMediationAdapterClassName() + ")");
    _timeoutTimer.Stop();
    if (_adTimedOut) return;
    EventManager::Instance().EmitRewardedVideoReady();
    Debug::Log("AdmobFastRewarded: SHOW");
    _mustRewardUser = false;
    _client->Show();
}

void AdmobFastRewarded::HandleOnAdFailedToLoad(const std::string& error) {
    Debug::LogBreadcrumb("AdmobFastRewarded HandleOnAdFailedToLoad");
    Debug::Log("AdmobFastRewarded: NO FILL (" + error + ")");
    const bool reported = !_adTimedOut;
    if (reported)
        Fail(Native::IsNetworkAvailable() ? FastRewardedFailureCause::Other : FastRewardedFailureCause::NoInternet,
             error);
    _timeoutTimer.Stop();
    if (reported) EndFlow();
}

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
    UnitSteps::DecideReward("AdmobFastRewarded", _mustRewardUser, _rewardedAdCallbacks);
    _mustRewardUser = false;
    Analytics::SendAdAnalytics(AdvertisementType::FastRewarded, AdvertisementEvent::Close);
    EndFlow();
}

void AdmobFastRewarded::HandleAdPaidEvent(std::int64_t valueInMicros, const std::string& currency) {
    Debug::LogBreadcrumb("AdmobFastRewarded HandleAdPaidEvent");
    UnitSteps::ReportPaid(_paidEventsSender.get(), valueInMicros, currency, "rewarded_video", _client->AdUnitId(),
                          _client->GetMediationAdapterClassName(), EventManager::Instance().AllRewardedVideoImpressions(),
                          QVAdType::RewardedVideo);
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
