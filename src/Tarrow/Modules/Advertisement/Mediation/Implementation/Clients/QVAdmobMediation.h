#pragma once
// The ad SDK as a whole, for the mediation: each member forwards to the Android bridge object. The
// adapter status is kept once the SDK has given a non-empty one. The initialisation callback is passed
// through and runs on the SDK's callback thread; the ad inspector's failure is handed to the main thread.

#include <memory>
#include <string>

#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Common/IQVAdmobClient.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {
class QVAdmobMediation;
}

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients {

class QVAdmobMediation final : public Platforms::Common::IQVAdmobClient {
public:
    // Made at first use; lives until Release.
    static QVAdmobMediation& Instance();
    // Drops the instance with its bridge object and the kept activity, as the Java side goes with the app.
    static void Release();

    QVAdmobMediation();
    ~QVAdmobMediation() override;

    bool IsInitialized() override;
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

private:
    static std::unique_ptr<QVAdmobMediation>& Slot();

    std::shared_ptr<Platforms::Android::QVAdmobMediation> _client;
    std::string _adaptersStatus;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients
