#pragma once
// The SDK as a whole through the library's static QVAdmobMediation and AdmobMediationConsentUtil, and
// the game side of its IQVMediationCallbacks. The Java class handles are taken at first use and kept.
// OnMediationInitialized arrives on the library's callback thread: it sets IsInitialized and runs the
// handler of the latest Initialize there. The handlers are swapped under a lock, as the main thread may
// give new ones while the callback thread reads them.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Common/IQVAdmobClient.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaProxy.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

class QVAdmobMediation final : public Platform::Android::AndroidJavaProxy,
                               public Common::IQVAdmobClient,
                               public std::enable_shared_from_this<QVAdmobMediation> {
public:
    static constexpr const char* NativeMediationCallbackJavaInterface =
        "com.quorvin.android.admobmediation.lib.IQVMediationCallbacks";
    static constexpr const char* NativeMediationJavaClass =
        "com.quorvin.android.admobmediation.lib.QVAdmobMediation";
    static constexpr const char* ConsentUtilJavaClass =
        "com.quorvin.android.admobmediation.lib.AdmobMediationConsentUtil";

    QVAdmobMediation() : AndroidJavaProxy(NativeMediationCallbackJavaInterface) {}

    bool IsInitialized() override { return isInitialized_.load(std::memory_order_acquire); }
    std::string AdmobSDKVersion() override;
    std::string ImplementationVersion() override;
    float DeviceDensity() override;
    std::string AdaptersStatus() override;
    void Initialize(bool isInOptInCountry, bool isConsentGiven, std::function<void()> onInitialized) override;
    void InitializeAmazonAPS(const std::string& appId, const std::string& bannerSlot,
                             const std::string& interstitialSlot, bool isPhone, const std::string& contentURL,
                             bool isTestMode) override;
    void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) override;
    void EnableTestMode(bool enabled) override;
    void OpenAdInspector(std::function<void(std::string)> onAdInspectorFailedToOpen) override;

protected:
    Platform::Android::JavaValue Invoke(std::string_view method,
                                        const Platform::Android::JavaArgs& arguments) override;

private:
    Platform::Android::AndroidJavaClass& MediationClass();
    Platform::Android::AndroidJavaClass& ConsentUtilClass();
    std::string StaticText(const char* method);

    std::optional<Platform::Android::AndroidJavaClass> _mediationClass;
    std::optional<Platform::Android::AndroidJavaClass> _consentUtilClass;
    std::mutex handlersMutex_;
    std::function<void()> _onInitialized;
    std::function<void(std::string)> _onAdInspectorFailedToOpen;
    std::atomic<bool> isInitialized_{false};
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
