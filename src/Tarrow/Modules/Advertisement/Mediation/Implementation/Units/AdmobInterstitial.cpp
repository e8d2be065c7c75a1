/*
 * Keeps one interstitial ready by running a cycle: Load requests an ad, a failure starts the retry
 * timer that calls Load again, and closing a shown ad leads straight back to Load. The client
 * reports its progress through the callbacks built in Handlers, which update the loading state and
 * the time each state was last entered. Opening and closing also run the configured actions, send
 * analytics and emit game events. DestroyAdUnit breaks the cycle for good.
 */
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
    : _client(std::move(clientCreator)),
      _paidEventsSender(std::move(paidEventsSender)),
      _tryAgainTimer(DefaultTryAgainTimeInSeconds, [this] { Load(); }, "TryAgainTimer"),
      _defaultOnShowAction(std::move(onShowAction)),
      _defaultOnCloseAction(std::move(onCloseAction)) {
    Debug::LogBreadcrumb("AdmobInterstitial AdmobInterstitial");
    Debug::Log("AdmobInterstitial: CREATED");
    // Runs in the constructor body, when the members, the handler registry included, are already
    // built; Load needs the client holder, the timer and the handlers.
    Load();
}

AdmobInterstitial::~AdmobInterstitial() {
    // The client callbacks and the timer's action capture this, so both are shut down before the
    // members are destroyed.
    handlers_.End();
    _tryAgainTimer.DestroyTimer();
}

FullScreenClient<Api::Clients::IAdmobInterstitialClient>::Handlers AdmobInterstitial::Handlers() {
    // The click and impression callbacks capture nothing, because they only log and send
    // analytics; the others reach this unit's state through this.
    return {.Loaded = [this] { HandleOnAdLoaded(); },
            .FailedToLoad = [this](const std::string& error) { HandleOnAdFailedToLoad(error); },
            .Opening = [this] { HandleOnAdOpened(); },
            .Closed = [this] { HandleOnAdClosed(); },
            .Paid = [this](std::int64_t value, const std::string& currency) { HandleAdPaidEvent(value, currency); },
            .Clicked =
                [] {
                    Debug::Log("AdmobInterstitial: Ad Clicked.");
                    Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Click);
                },
            .ImpressionRecorded =
                [] {
                    Debug::Log("AdmobInterstitial: Ad Impression Recorded.");
                    Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Impression);
                }};
}

std::string AdmobInterstitial::AdUnitId() const {
    return _client.AdUnitId();
}

bool AdmobInterstitial::IsLoaded() const {
    return _client.IsLoaded();
}

std::string AdmobInterstitial::LatestAdResponseInfo() const {
    return _client.AdapterName();
}

void AdmobInterstitial::Load() {
    // Needed for loads that follow a destroy: if a close action calls DestroyAdUnit,
    // HandleOnAdClosed still goes on to Load, which must then request nothing.
    if (_destroyed) return;
    // A direct call may come while a retry is counting down. Left running, that retry would
    // replace the new client in the middle of its request.
    _tryAgainTimer.Stop();
    auto* client = _client.Renew(handlers_, Handlers());
    // On this path the loading state and its times stay as they were, and no retry is started.
    if (!client) {
        Debug::LogError("AdmobInterstitial: no client was made; nothing is requested");
        return;
    }
    client->LoadAd();
    _loadingState = Units::LoadingState::Requested;
    _lastTimesMap[Units::LoadingState::Requested] = DateTime::Now();
}

void AdmobInterstitial::HandleOnAdLoaded() {
    Debug::Log("AdmobInterstitial: RECEIVED (" + _client.AdapterName() + ")");
    _loadingState = Units::LoadingState::Loaded;
    _lastTimesMap[Units::LoadingState::Loaded] = DateTime::Now();
    _tryAgainTimer.Stop();
}

void AdmobInterstitial::HandleOnAdFailedToLoad(const std::string& error) {
    Debug::LogFormat("AdmobInterstitial: NO FILL ({0}). Try again in {1}s", error, _tryAgainTimer.DurationInSeconds());
    _loadingState = Units::LoadingState::Failed;
    _lastTimesMap[Units::LoadingState::Failed] = DateTime::Now();
    // The wait is the same after each failure and the tries are not counted, so an ad that keeps
    // failing is requested again until one loads or the unit is destroyed.
    _tryAgainTimer.Start();
}

bool AdmobInterstitial::Show(std::function<void()> onCloseInterstitial) {
    Debug::LogBreadcrumb("AdmobInterstitial Show");
    // Stored before the check, so a refused show also replaces the action held; the next close
    // runs whichever was stored last.
    _onCloseInterstitialAction = std::move(onCloseInterstitial);
    if (!_client.IsLoaded()) return false;
    Debug::Log("AdmobInterstitial: SHOW");
    _client.Get()->Show();
    return true;
}

void AdmobInterstitial::HandleOnAdOpened() {
    Debug::Log("AdmobInterstitial HandleOnAdOpened");
    // Guarded, so a failing action does not keep the analytics and the events below from going
    // out. The game's impression event is emitted here at opening, while the analytics impression
    // waits for the client's ImpressionRecorded.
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
    // A moved-from std::function has an unspecified value; setting it to null makes sure the
    // action cannot run again at a later close.
    _onCloseInterstitialAction = nullptr;
    UnitSteps::RunGuarded(onClose, "AdmobInterstitial: the caller's close action");
    Debug::Log("AdmobInterstitial Load()");
    // Comes before the close event, so listeners to that event find the next load already begun,
    // unless the unit was destroyed or no client was made.
    Load();
    Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Close);
    EventManager::Instance().EmitCloseInterstitial();
}

void AdmobInterstitial::HandleAdPaidEvent(std::int64_t valueInMicros, const std::string& currency) {
    // The value is in millionths of the currency unit: 2500 means 0.0025. Unit id and adapter name
    // are read from the client held at this moment.
    UnitSteps::ReportPaid(_paidEventsSender.get(), valueInMicros, currency, "interstitial", _client.AdUnitId(),
                          _client.AdapterName(), EventManager::Instance().ImpressionInterstitial,
                          QVAdType::Interstitial);
}

void AdmobInterstitial::DestroyAdUnit() {
    Debug::LogBreadcrumb("AdmobInterstitial DestroyAdUnit");
    // Set first and never cleared: from here on Load returns at once, whoever calls it.
    _destroyed = true;
    _tryAgainTimer.Stop();
    _client.Drop(&handlers_);
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
