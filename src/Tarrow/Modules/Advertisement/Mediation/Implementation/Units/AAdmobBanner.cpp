/*
 * Runs a banner unit from its first load to its teardown. Client events arrive through the bound
 * handlers, which record the loading state and its time, steer the timers and send the reports. A
 * successful load stops the retry countdown, while a failed one stops the refresh countdown and
 * starts the retry, whose callback is LoadAd again. Visibility is kept apart from loading, and the
 * two meet only in the show impression. The client pointer doubles as the sign of life: once
 * DestroyAdUnit has reset it, loading and visibility changes do nothing.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AAdmobBanner.h"

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/QvAdTypeMap.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Time/DateTime.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

// The order matters. Events are bound first, since the relay drops an event that finds no
// subscriber. The timers are made before the request because the load handlers use the retry timer
// without a null check. A null client is accepted and leaves a unit that requests nothing.
AAdmobBanner::AAdmobBanner(std::string className, std::unique_ptr<Api::Clients::IAdmobFooterClient> client,
                           std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender, float refreshTimeInSeconds,
                           float tryAgainTimeInSeconds)
    : _className(std::move(className)),
      _refreshTimeInSeconds(refreshTimeInSeconds),
      _tryAgainTimeInSeconds(tryAgainTimeInSeconds),
      _paidEventsSender(std::move(paidEventsSender)),
      _client(std::move(client)) {
    Debug::LogBreadcrumb("AAdmobBanner AAdmobBanner");
    BindClient();
    MakeTimers();
    LoadAd();
    if (_client) _client->Hide();
}

AAdmobBanner::~AAdmobBanner() {
    handlers_.End();
    // Released without DestroyAdUnit: the platform banner goes with the unit all the same.
    if (_client) {
        // DestroyAdUnit has already reset the client if it ran, so the platform banner is not
        // destroyed a second time here.
        UnbindClient();
        _client->Hide();
        _client->Destroy();
    }
}

void AAdmobBanner::BindClient() {
    if (!_client) return;
    handlers_.Bind(_client->OnAdLoaded(), "HandleOnAdLoaded", [this] { HandleOnAdLoaded(); });
    handlers_.Bind(_client->OnAdFailedToLoad(), "HandleOnAdFailedToLoad",
                   [this](std::string error) { HandleOnAdFailedToLoad(error); });
    handlers_.Bind(_client->OnPaidEvent(), "HandleAdPaidEvent",
                   [this](std::int64_t value, std::string currency) { HandleAdPaidEvent(value, currency); });
    handlers_.Bind(_client->OnAdOpening(), "HandleOnAdOpening", [this] { HandleOnAdOpening(); });
    handlers_.Bind(_client->OnAdClicked(), "HandleOnAdClicked", [this] { HandleOnAdClicked(); });
    handlers_.Bind(_client->OnAdImpressionRecorded(), "HandleOnAdImpressionRecorded",
                   [this] { HandleOnAdImpressionRecorded(); });
}

// Needs a client, so callers check for one first. It mirrors BindClient pair by pair: an event
// bound there needs its line here under the same name.
void AAdmobBanner::UnbindClient() {
    handlers_.Unbind(_client->OnAdLoaded(), "HandleOnAdLoaded");
    handlers_.Unbind(_client->OnAdFailedToLoad(), "HandleOnAdFailedToLoad");
    handlers_.Unbind(_client->OnPaidEvent(), "HandleAdPaidEvent");
    handlers_.Unbind(_client->OnAdOpening(), "HandleOnAdOpening");
    handlers_.Unbind(_client->OnAdClicked(), "HandleOnAdClicked");
    handlers_.Unbind(_client->OnAdImpressionRecorded(), "HandleOnAdImpressionRecorded");
}

void AAdmobBanner::MakeTimers() {
    if (_refreshTimer) _refreshTimer->DestroyTimer();
    if (_tryAgainTimer) _tryAgainTimer->DestroyTimer();
    _refreshTimer.reset();
    // With a refresh time of 0 or less the pointer stays empty, so every use of the refresh timer
    // is checked for null; the retry timer is always made.
    if (_refreshTimeInSeconds > 0)
        _refreshTimer = std::make_unique<Common::AdTimer>(_refreshTimeInSeconds, [this] { LoadAd(); },
                                                          _className + "_RefreshTimer");
    _tryAgainTimer = std::make_unique<Common::AdTimer>(_tryAgainTimeInSeconds, [this] { LoadAd(); },
                                                       _className + "_TryAgainTimer");
}

std::string AAdmobBanner::AdUnitId() const {
    return _client ? _client->AdUnitId() : std::string();
}

std::string AAdmobBanner::LatestAdResponseInfo() const {
    return _client ? _client->GetMediationAdapterClassName() : std::string();
}

void AAdmobBanner::SetPositionToTop() {
    if (_client) _client->PutOnTop();
}

void AAdmobBanner::SetPositionToBottom() {
    if (_client) _client->PutOnBottom();
}

std::string AAdmobBanner::AdTypeName() const {
    return AdType() == AdvertisementType::MediumRect ? "MediumRect" : "Banner";
}

double AAdmobBanner::SecondsSinceLoaded() const {
    // Measures from the latest success, so a failed load in between does not restart the count.
    return DateTime::Now().SecondsSince(_lastTimesMap.at(Units::LoadingState::Loaded));
}

// Called at creation and by both timers. It sets the state back to Requested even when an earlier
// ad is loaded, while _isLoaded keeps its value.
void AAdmobBanner::LoadAd() {
    Debug::LogBreadcrumb("AAdmobBanner LoadAd");
    if (!_client) return;
    _client->LoadAd();
    _loadingState = Units::LoadingState::Requested;
    _lastTimesMap[Units::LoadingState::Requested] = DateTime::Now();
}

void AAdmobBanner::HandleOnAdLoaded() {
    Debug::LogBreadcrumb("AAdmobBanner HandleOnAdLoaded");
    if (!_client) return;
    Debug::LogFormat("{0}: RECEIVED from ({1})", AdTypeName(), _client->GetMediationAdapterClassName());
    _loadingState = Units::LoadingState::Loaded;
    _lastTimesMap[Units::LoadingState::Loaded] = DateTime::Now();
    // The size is measured at the first successful load only; later loads keep it. The factor k is
    // the dp length of one pixel: with k = 0.5, a banner of 640 x 100 pixels is stored as 320 x 50
    // dp.
    if (!_adSizeInPixels) {
        const float width = _client->GetWidthInPixels();
        const float height = _client->GetHeightInPixels();
        const float k = Native::ConvertPixelsToDP(1);
        _adSizeInPixels = Size{width, height};
        _adSizeInDp = Size{width * k, height * k};
    }
    _isLoaded = true;
    if (!_tryAgainTimer->IsIdle()) _tryAgainTimer->Stop();
    // The unit was made visible before it had an ad, so its show is counted now. Clearing the flag
    // first keeps the next refresh from counting the same show again.
    if (_impressionPending && _currentlyVisible) {
        _impressionPending = false;
        EmitShowImpression();
    }
}

void AAdmobBanner::HandleOnAdFailedToLoad(const std::string& error) {
    Debug::LogBreadcrumb("AAdmobBanner HandleOnAdFailedToLoad");
    if (!_client) return;
    Debug::LogFormat("{0}: NO FILL ({1}). Try again in {2}s", AdTypeName(), error,
                     _tryAgainTimer->DurationInSeconds());
    _loadingState = Units::LoadingState::Failed;
    _lastTimesMap[Units::LoadingState::Failed] = DateTime::Now();
    // The retry takes over from the refresh countdown, so the two do not both request an ad after
    // a failure.
    if (_refreshTimer && !_refreshTimer->IsIdle()) _refreshTimer->Stop();
    _tryAgainTimer->Start();
}

// Returns true only when the visibility changed; asking for the current state, or having no
// client, gives false and sends nothing. Each change to visible counts one show: show, hide, show
// with an ad loaded gives two.
bool AAdmobBanner::SetVisibility(bool setToVisible) {
    Debug::LogBreadcrumb("AAdmobBanner SetVisibility");
    if (!_client || _currentlyVisible == setToVisible) return false;
    _currentlyVisible = setToVisible;
    if (setToVisible) {
        _client->Show();
        if (_isLoaded)
            EmitShowImpression();
        else
            _impressionPending = true;
    } else {
        _client->Hide();
        // Hidden again before the first ad came: nothing was seen, so the waiting impression is
        // dropped.
        _impressionPending = false;
    }
    return true;
}

void AAdmobBanner::EmitShowImpression() {
    Analytics::SendAdAnalytics(AdType(), AdvertisementEvent::Show);
}

// The value is passed on in micros, unconverted: 2500 stands for 0.0025 of the currency. The
// sender may be null; the event manager is told either way.
void AAdmobBanner::HandleAdPaidEvent(std::int64_t valueInMicros, const std::string& currency) {
    Debug::LogBreadcrumb("AAdmobBanner HandleAdPaidEvent");
    if (!_client) return;
    const std::string adapter = _client->GetMediationAdapterClassName();
    const auto& row = QvAdTypeMap::Of(AdType());
    if (_paidEventsSender)
        _paidEventsSender->SendLtvEvent(valueInMicros, currency, std::string(row.Text), _client->AdUnitId(), adapter,
                                        ImpressionCount());
    EventManager::Instance().EmitAdPaidEvent(row.Type, valueInMicros, currency, adapter);
}

void AAdmobBanner::HandleOnAdClicked() {
    Debug::LogBreadcrumb("AAdmobBanner HandleOnAdClicked");
    Debug::Log("AdmobBanner: Ad Clicked.");
    Analytics::SendAdAnalytics(AdType(), AdvertisementEvent::Click);
}

void AAdmobBanner::HandleOnAdImpressionRecorded() {
    Debug::LogBreadcrumb("AAdmobBanner HandleOnAdImpressionRecorded");
    Debug::Log("AdmobBanner: Ad Impression Recorded.");
    Analytics::SendAdAnalytics(AdType(), AdvertisementEvent::Impression);
}

// Unbinding, hiding and destroying all need the client, so it is reset only after them. The timers
// go too, as their callbacks would call LoadAd on this unit. A second call returns at the client
// check.
void AAdmobBanner::DestroyAdUnit() {
    Debug::LogBreadcrumb("AAdmobBanner DestroyAdUnit");
    if (!_client) return;
    UnbindClient();
    if (_refreshTimer) _refreshTimer->DestroyTimer();
    _tryAgainTimer->DestroyTimer();
    _client->Hide();
    _client->Destroy();
    _client.reset();
    _currentlyVisible = false;
    _impressionPending = false;
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
