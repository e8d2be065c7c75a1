#pragma once
// The ad SDK as a whole: initialisation, consent, Amazon APS, test mode, the ad inspector, versions.

#include <functional>
#include <string>

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Common {

class IQVAdmobClient {
public:
    virtual ~IQVAdmobClient() = default;
    virtual bool IsInitialized() = 0;
    virtual std::string AdmobSDKVersion() = 0;
    virtual std::string ImplementationVersion() = 0;
    virtual float DeviceDensity() = 0;
    virtual std::string AdaptersStatus() = 0;
    // onInitialized runs on the SDK's callback thread.
    virtual void Initialize(bool isInOptInCountry, bool isConsentGiven,
                            std::function<void()> onInitialized) = 0;
    virtual void InitializeAmazonAPS(const std::string& appId, const std::string& bannerSlot,
                                     const std::string& interstitialSlot, bool isPhone,
                                     const std::string& contentURL, bool isTestMode) = 0;
    virtual void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) = 0;
    virtual void EnableTestMode(bool enabled) = 0;
    virtual void OpenAdInspector(std::function<void(std::string)> onAdInspectorFailedToOpen) = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Common
