#pragma once
// Desktop stand-in for the AppsFlyer attribution SDK (SDK name "appsflyer"). startSDK answers, through
// the continuation queue, with a conversion report: the text a test sets, else
// <data folder>/sdk/appsflyer-conversion.json when present, else an organic report whose
// "is_first_launch" is true only on the installation's first start (a marker file beside it). Scripting
// startSDK with FailAnswer reports onConversionDataFail, Held delays the report, Never drops it.
// attributeAndOpenStore answers onOpenStoreLinkGenerated with a generated https link.

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/AppsFlyerListener.h"
#include "platform/sdk/SdkStandIn.h"

namespace Platform::Sdk {

class AppsFlyer : public SdkStandIn {
public:
    using ValueMap = std::map<std::string, std::string>;
    static constexpr const char* kConversionFileName = "appsflyer-conversion.json";
    // A real report is a few KB; a larger file is refused, not passed on and logged whole.
    static constexpr std::size_t kMaxReportBytes = 256 * 1024;
    static constexpr const char* kInstalledMarkerName = "appsflyer-installed";

    static AppsFlyer& Instance();

    // Empty keeps everything in memory: every start is then a first start.
    void SetDataFolder(std::string dataFolder);

    void initSDK(std::string_view devKey, const std::optional<std::string>& appId, AppsFlyerListener* listener);
    void startSDK();
    void setIsDebug(bool debug);
    void anonymizeUser(bool anonymize);
    void waitForATTUserAuthorizationWithTimeoutInterval(int seconds);
    void sendEvent(std::string_view name, const ValueMap& values);
    void recordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                      const std::optional<ValueMap>& parameters);
    void attributeAndOpenStore(std::string_view appId, std::string_view campaign,
                               const std::optional<ValueMap>& parameters, AppsFlyerListener* listener);

    // The listener goes away: nothing more is delivered to it.
    void ClearListener(const AppsFlyerListener* listener);

    // For tests: the report startSDK answers with (none: the data folder's file or the organic one).
    void SetConversionData(std::optional<std::string> json);
    void Reset();

private:
    AppsFlyer();
    std::string ConversionReport();
    // Runs `call` on the listener when it is still the registered one.
    template <class Call>
    void Deliver(const AppsFlyerListener* listener, Call call);

    std::mutex mutex_;
    std::string dataFolder_;
    AppsFlyerListener* listener_ = nullptr;
    std::optional<std::string> conversionData_;
    bool firstStartTaken_ = false;
};

}  // namespace Platform::Sdk
