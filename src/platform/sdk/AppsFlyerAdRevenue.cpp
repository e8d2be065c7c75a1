/*
 * Turns each ad-revenue call into a recorded SDK call and does nothing else: no answer is
 * requested and no state is kept here.
 */
#include "AppsFlyerAdRevenue.h"

#include <cstdint>

namespace Platform::Sdk {

AppsFlyerAdRevenue::AppsFlyerAdRevenue() : SdkStandIn("appsflyer_adrevenue") {}

AppsFlyerAdRevenue& AppsFlyerAdRevenue::Instance() {
    static AppsFlyerAdRevenue revenue;
    return revenue;
}

void AppsFlyerAdRevenue::start() {
    RecordCall("start", {});
}

void AppsFlyerAdRevenue::setIsDebug(bool debug) {
    RecordCall("setIsDebug", {std::int64_t{debug}});
}

void AppsFlyerAdRevenue::logAdRevenue(std::string_view monetizationNetwork, MediationNetwork mediationNetwork,
                                      double revenue, std::string_view currency,
                                      const std::map<std::string, std::string>& extras) {
    // The four fixed values come first, so the extras start at index 4. With ApplovinMax and one
    // extra pair, six arguments are recorded and the second is 3.
    std::vector<SdkValue> arguments{std::string(monetizationNetwork),
                                    std::int64_t{static_cast<int>(mediationNetwork)}, revenue,
                                    std::string(currency)};
    // A std::map iterates in key order, so the record doesn't depend on the order in which extras
    // were added.
    for (const auto& [key, value] : extras) {
        arguments.emplace_back(key);
        arguments.emplace_back(value);
    }
    RecordCall("logAdRevenue", std::move(arguments));
}

}  // namespace Platform::Sdk
