/*
 * Holds the one shared object through which the mediation reaches the Android ad bridge, and
 * passes calls on to it. The object sits in a function-local slot that Instance fills and Release
 * empties. Two members do more than forward: AdaptersStatus keeps an answer, and OpenAdInspector
 * moves its failure callback to another thread.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobMediation.h"

#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobAndroidHelperClass.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobMediation.h"
#include "Tarrow/Threading/ActionExtensions.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients {

// The slot is a local static, so it is built at the first call; both Instance and Release reach
// the object through it.
std::unique_ptr<QVAdmobMediation>& QVAdmobMediation::Slot() {
    static std::unique_ptr<QVAdmobMediation> instance;
    return instance;
}

QVAdmobMediation& QVAdmobMediation::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<QVAdmobMediation>();
    return *slot;
}

// References taken from Instance dangle after this. A later Instance call builds a new object,
// with a new bridge object and no kept adapter status.
void QVAdmobMediation::Release() {
    Slot().reset();
    Platforms::Android::QVAdmobAndroidHelperClass::Release();
}

// Defined here because make_shared needs the full bridge type, which the header only declares.
QVAdmobMediation::QVAdmobMediation() : _client(std::make_shared<Platforms::Android::QVAdmobMediation>()) {}

QVAdmobMediation::~QVAdmobMediation() = default;

bool QVAdmobMediation::IsInitialized() {
    return _client->IsInitialized();
}

std::string QVAdmobMediation::AdmobSDKVersion() {
    return _client->AdmobSDKVersion();
}

std::string QVAdmobMediation::ImplementationVersion() {
    return _client->ImplementationVersion();
}

float QVAdmobMediation::DeviceDensity() {
    return _client->DeviceDensity();
}

std::string QVAdmobMediation::AdaptersStatus() {
    // An empty answer is not kept: if the bridge gives an empty text first and a filled one next,
    // the second call stores it and later calls no longer ask.
    if (_adaptersStatus.empty()) _adaptersStatus = _client->AdaptersStatus();
    return _adaptersStatus;
}

void QVAdmobMediation::Initialize(bool isInOptInCountry, bool isConsentGiven,
                                  std::function<void()> onInitialized) {
    _client->Initialize(isInOptInCountry, isConsentGiven, std::move(onInitialized));
}

void QVAdmobMediation::InitializeAmazonAPS(const std::string& appId, const std::string& bannerSlot,
                                           const std::string& interstitialSlot, bool isPhone,
                                           const std::string& contentURL, bool isTestMode) {
    _client->InitializeAmazonAPS(appId, bannerSlot, interstitialSlot, isPhone, contentURL, isTestMode);
}

void QVAdmobMediation::UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) {
    _client->UpdateConsentStatus(isInOptInCountry, isConsentGiven);
}

void QVAdmobMediation::EnableTestMode(bool enabled) {
    _client->EnableTestMode(enabled);
}

void QVAdmobMediation::OpenAdInspector(std::function<void(std::string)> onAdInspectorFailedToOpen) {
    // The handler is moved into the lambda, as the failure can arrive after this call has
    // returned.
    _client->OpenAdInspector([handler = std::move(onAdInspectorFailedToOpen)](std::string error) {
        ActionExtensions::InvokeOnMainThread(handler, std::move(error));
    });
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients
