#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobInterstitial.h"

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/UnitSteps.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Time/DateTime.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

AdmobInterstitial::AdmobInterstitial(ClientCreator clientCreator,
                                     std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender, Action onShowAction,
                                     Action onCloseAction)
    : _clientCreator(std::move(clientCreator)),
      _paidEventsSender(std::move(paidEventsSender)),
      _tryAgainTimer(DefaultTryAgainTimeInSeconds, [this] { Load(); }, "TryAgainTimer"),
      _defaultOnShowAction(std::move(onShowAction)),
      _defaultOnCloseAction(std::move(onCloseAction)) {
    Debug::LogBreadcrumb("AdmobInterstitial AdmobInterstitial");
    Debug::Log("AdmobInterstitial: CREATED");
    Load();
}

AdmobInterstitial::~AdmobInterstitial() {
    handlers_.End();
    _tryAgainTimer.DestroyTimer();
    if (_client) {
        Unbind(*_client);
        _client->Destroy();
    }
}

void AdmobInterstitial::Bind(Api::Clients::IAdmobInterstitialClient& client) {
    auto* c = &client;
    handlers_.Bind(client.OnAdLoaded(), "HandleOnAdLoaded", [this, c] {
        if (IsCurrent(c)) HandleOnAdLoaded();
    });
    handlers_.Bind(client.OnAdFailedToLoad(), "HandleOnAdFailedToLoad", [this, c](std::string error) {
        if (IsCurrent(c)) HandleOnAdFailedToLoad(error);
    });
    handlers_.Bind(client.OnAdOpening(), "HandleOnAdOpened", [this, c] {
        if (IsCurrent(c)) HandleOnAdOpened();
    });
    handlers_.Bind(client.OnAdClosed(), "HandleOnAdClosed", [this, c] {
        if (IsCurrent(c)) HandleOnAdClosed();
    });
    handlers_.Bind(client.OnPaidEvent(), "HandleAdPaidEvent", [this, c](std::int64_t value, std::string currency) {
        if (IsCurrent(c)) HandleAdPaidEvent(value, currency);
    });
    handlers_.Bind(client.OnAdClicked(), "HandleOnAdClicked", [this, c] {
        if (!IsCurrent(c)) return;
        Debug::Log("AdmobInterstitial: Ad Clicked.");
        Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Click);
    });
    handlers_.Bind(client.OnAdImpressionRecorded(), "HandleOnAdImpressionRecorded", [this, c] {
        if (!IsCurrent(c)) return;
        Debug::Log("AdmobInterstitial: Ad Impression Recorded.");
        Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Impression);
    });
}

void AdmobInterstitial::Unbind(Api::Clients::IAdmobInterstitialClient& client) {
    handlers_.Unbind(client.OnAdLoaded(), "HandleOnAdLoaded");
    handlers_.Unbind(client.OnAdFailedToLoad(), "HandleOnAdFailedToLoad");
    handlers_.Unbind(client.OnAdOpening(), "HandleOnAdOpened");
    handlers_.Unbind(client.OnAdClosed(), "HandleOnAdClosed");
    handlers_.Unbind(client.OnPaidEvent(), "HandleAdPaidEvent");
    handlers_.Unbind(client.OnAdClicked(), "HandleOnAdClicked");
    handlers_.Unbind(client.OnAdImpressionRecorded(), "HandleOnAdImpressionRecorded");
}

std::string AdmobInterstitial::AdUnitId() const {
    return _client ? _client->AdUnitId() : std::string();
}

bool AdmobInterstitial::IsLoaded() const {
    return _client && _client->IsLoaded();
}

std::string AdmobInterstitial::LatestAdResponseInfo() const {
    return _client ? _client->GetMediationAdapterClassName() : std::string();
}

void AdmobInterstitial::Load() {
    if (_destroyed) return;
    _tryAgainTimer.Stop();
    if (_client) {
        _client->Destroy();
        // Released at the next load: this one may be in the middle of a call (a show that closes at once).
        _previousClient = std::move(_client);
    }
    _client = _clientCreator ? _clientCreator() : nullptr;
    if (!_client) {
        Debug::LogError("AdmobInterstitial: no client was made; nothing is requested");
        return;
    }
    Bind(*_client);
    _client->LoadAd();
    _loadingState = Units::LoadingState::Requested;
    _lastTimesMap[Units::LoadingState::Requested] = DateTime::Now();
}

void AdmobInterstitial::HandleOnAdLoaded() {
    Debug::Log("AdmobInterstitial: RECEIVED (" + _client->GetMediationAdapterClassName() + ")");
    _loadingState = Units::LoadingState::Loaded;
    _lastTimesMap[Units::LoadingState::Loaded] = DateTime::Now();
    _tryAgainTimer.Stop();
}

void AdmobInterstitial::HandleOnAdFailedToLoad(const std::string& error) {
    Debug::LogFormat("AdmobInterstitial: NO FILL ({0}). Try again in {1}s", error, _tryAgainTimer.DurationInSeconds());
    _loadingState = Units::LoadingState::Failed;
    _lastTimesMap[Units::LoadingState::Failed] = DateTime::Now();
    _tryAgainTimer.Start();
}

bool AdmobInterstitial::Show(std::function<void()> onCloseInterstitial) {
    Debug::LogBreadcrumb("AdmobInterstitial Show");
    _onCloseInterstitialAction = std::move(onCloseInterstitial);
    if (!_client || !_client->IsLoaded()) return false;
    Debug::Log("AdmobInterstitial: SHOW");
    _client->Show();
    return true;
}

void AdmobInterstitial::HandleOnAdOpened() {
    Debug::Log("AdmobInterstitial HandleOnAdOpened");
    UnitSteps::RunGuarded(_defaultOnShowAction, "AdmobInterstitial: the open action");
    Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Show);
    EventManager::Instance().EmitImpressionInterstitial();
    EventManager::Instance().EmitShowInterstitial();
}

void AdmobInterstitial::HandleOnAdClosed() {
    UnitSteps::RunGuarded(_defaultOnCloseAction, "AdmobInterstitial: the close action");
    Debug::Log("AdmobInterstitial HandleOnAdClosed");
    // Taken first: the caller's action may show the next interstitial, which stores its own.
    const Action onClose = std::move(_onCloseInterstitialAction);
    _onCloseInterstitialAction = nullptr;
    UnitSteps::RunGuarded(onClose, "AdmobInterstitial: the caller's close action");
    Debug::Log("AdmobInterstitial Load()");
    Load();
    Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Close);
    EventManager::Instance().EmitCloseInterstitial();
}

void AdmobInterstitial::HandleAdPaidEvent(std::int64_t valueInMicros, const std::string& currency) {
    UnitSteps::ReportPaid(_paidEventsSender.get(), valueInMicros, currency, "interstitial", _client->AdUnitId(),
                          _client->GetMediationAdapterClassName(), EventManager::Instance().ImpressionInterstitial,
                          QVAdType::Interstitial);
}

void AdmobInterstitial::DestroyAdUnit() {
    Debug::LogBreadcrumb("AdmobInterstitial DestroyAdUnit");
    _destroyed = true;
    _tryAgainTimer.Stop();
    if (!_client) return;
    Unbind(*_client);
    _client->Destroy();
    _client.reset();
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
