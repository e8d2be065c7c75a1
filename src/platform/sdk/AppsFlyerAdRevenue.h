#pragma once
// Desktop stand-in for AppsFlyer's ad-revenue part (SDK name "appsflyer_adrevenue"): start, debug
// switch and revenue records are recorded. A record is the network, the mediation network's number,
// revenue, currency, then name/value pairs of the extra values in map order.

#include <map>
#include <string>
#include <string_view>

#include "platform/sdk/SdkStandIn.h"

namespace Platform::Sdk {

enum class MediationNetwork { GoogleAdMob = 1, IronSource = 2, ApplovinMax = 3 };

class AppsFlyerAdRevenue : public SdkStandIn {
public:
    static AppsFlyerAdRevenue& Instance();

    void start();
    void setIsDebug(bool debug);
    void logAdRevenue(std::string_view monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
                      std::string_view currency, const std::map<std::string, std::string>& extras);

private:
    AppsFlyerAdRevenue();
};

}  // namespace Platform::Sdk
