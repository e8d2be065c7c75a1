#pragma once
// Starts the AppsFlyer attribution SDK and its ad-revenue part, turns the first launch's conversion data
// into the analytics event "qv_attribution" and the library events, and opens the store links the SDK
// generates for cross-promotion clicks. The SDK's callbacks arrive on the main thread.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/AppsFlyer/AppsFlyerConversionData.h"
#include "platform/sdk/AppsFlyerListener.h"

namespace Tarrow::Modules::AppsFlyer {

class AppsFlyerManager : public Module<AppsFlyerManager>, public Platform::Sdk::AppsFlyerListener {
    ENGINE_TYPE_NAME("Tarrow.Modules.AppsFlyer.AppsFlyerManager")
public:
    static constexpr std::string_view NonOrganic = "Non-organic";
    static constexpr std::string_view Organic = "Organic";
    static constexpr int kAttWaitSeconds = 60;

    void Initialize(const std::string& devKey, const std::optional<std::string>& appleAppId);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;
    void onOpenStoreLinkGenerated(const std::string& link) override;

protected:
    void OnDestroy() override;

private:
    void SendEvent(const AppsFlyerConversionData& data);

    // Entries in the order they are sent.
    std::vector<std::pair<std::string, std::string>> _convertedData;
    bool followingAtt_ = false;
};

}  // namespace Tarrow::Modules::AppsFlyer
