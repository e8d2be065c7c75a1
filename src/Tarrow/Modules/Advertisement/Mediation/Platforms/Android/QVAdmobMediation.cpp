/*
 * Carries the game's calls to static Java methods and routes two Java callbacks back to stored
 * handlers. Initialize lowers the flag, stores its handler and only then calls Java, passing this
 * object as the callback; Invoke later raises the flag and runs the handler. OpenAdInspector also
 * stores before it calls, and its handler is reached through the same Invoke.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobMediation.h"

#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobAndroidHelperClass.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

namespace {
using Platform::Android::AndroidJavaClass;
using Platform::Android::AndroidJavaObject;
using Platform::Android::JavaArgs;
using Platform::Android::JavaNull;
using Platform::Android::JavaValue;
}  // namespace

// The check and the emplace run without a lock, so the first use must not come from two threads at
// once. The same holds for ConsentUtilClass.
AndroidJavaClass& QVAdmobMediation::MediationClass() {
    if (!_mediationClass) _mediationClass.emplace(NativeMediationJavaClass);
    return *_mediationClass;
}

AndroidJavaClass& QVAdmobMediation::ConsentUtilClass() {
    if (!_consentUtilClass) _consentUtilClass.emplace(ConsentUtilJavaClass);
    return *_consentUtilClass;
}

// The optional return lets a null Java string come back as an empty text.
std::string QVAdmobMediation::StaticText(const char* method) {
    return MediationClass().CallStatic<std::optional<std::string>>(method).value_or("");
}

std::string QVAdmobMediation::AdmobSDKVersion() {
    return StaticText("AdmobSDKVersion");
}

std::string QVAdmobMediation::ImplementationVersion() {
    return StaticText("ImplementationVersion");
}

std::string QVAdmobMediation::AdaptersStatus() {
    return StaticText("AdaptersStatus");
}

// Walks from the activity through its resources to the display metrics on each call; nothing is
// kept, so it needs a current activity every time.
float QVAdmobMediation::DeviceDensity() {
    return QVAdmobAndroidHelperClass::CurrentActivity()
        .Call<AndroidJavaObject>("getResources")
        .Call<AndroidJavaObject>("getDisplayMetrics")
        .Get<float>("density");
}

void QVAdmobMediation::Initialize(bool isInOptInCountry, bool isConsentGiven,
                                  std::function<void()> onInitialized) {
    // Lowered before the Java call: done afterwards, it could overwrite the true set by a callback
    // that had already arrived.
    isInitialized_.store(false, std::memory_order_release);
    {
        std::lock_guard lock(handlersMutex_);
        // Stored before Java is called, so that a quick callback can't find the handler of an
        // earlier Initialize.
        _onInitialized = std::move(onInitialized);
    }
    // shared_from_this requires that a shared_ptr already owns this object; otherwise it throws
    // std::bad_weak_ptr.
    MediationClass().CallStatic("Initialize", QVAdmobAndroidHelperClass::CurrentActivity(), isInOptInCountry,
                                isConsentGiven, shared_from_this());
}

void QVAdmobMediation::InitializeAmazonAPS(const std::string& appId, const std::string& bannerSlot,
                                           const std::string& interstitialSlot, bool isPhone,
                                           const std::string& contentURL, bool isTestMode) {
    MediationClass().CallStatic("InitializeAmazonAPS", QVAdmobAndroidHelperClass::CurrentActivity(), appId,
                                bannerSlot, interstitialSlot, isPhone, contentURL, isTestMode);
}

void QVAdmobMediation::UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) {
    ConsentUtilClass().CallStatic("updateConsent", QVAdmobAndroidHelperClass::CurrentActivity(),
                                  isInOptInCountry, isConsentGiven);
}

void QVAdmobMediation::EnableTestMode(bool enabled) {
    MediationClass().CallStatic("EnableTestMode", enabled);
}

void QVAdmobMediation::OpenAdInspector(std::function<void(std::string)> onAdInspectorFailedToOpen) {
    {
        std::lock_guard lock(handlersMutex_);
        _onAdInspectorFailedToOpen = std::move(onAdInspectorFailedToOpen);
    }
    MediationClass().CallStatic("openAdInspector", QVAdmobAndroidHelperClass::CurrentActivity());
}

JavaValue QVAdmobMediation::Invoke(std::string_view method, const JavaArgs& arguments) {
    if (method == "OnMediationInitialized" && arguments.empty()) {
        // The release store pairs with the acquire load in IsInitialized. It comes before the
        // handler runs, so a handler that asks IsInitialized gets true unless a new Initialize has
        // lowered it again.
        isInitialized_.store(true, std::memory_order_release);
        std::function<void()> handler;
        {
            // The handler is copied under the lock and run outside it. One that calls Initialize
            // or OpenAdInspector would otherwise lock this non-recursive mutex twice on the same
            // thread, and the copy stays valid if the stored one is replaced meanwhile.
            std::lock_guard lock(handlersMutex_);
            handler = _onInitialized;
        }
        if (handler) handler();
        return JavaNull{};
    }
    if (method == "onAdInspectorFailedToOpen" && arguments.size() == 1 &&
        Platform::Android::IsAssignable(Platform::Android::JavaType::String, arguments[0])) {
        const auto* text = std::get_if<std::string>(&arguments[0]);
        std::function<void(std::string)> handler;
        {
            std::lock_guard lock(handlersMutex_);
            handler = _onAdInspectorFailedToOpen;
        }
        // An argument that passes the check without holding a string reaches the handler as an
        // empty text.
        if (handler) handler(text ? *text : std::string());
        return JavaNull{};
    }
    return AndroidJavaProxy::Invoke(method, arguments);
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
