/*
 * One call fans a paid impression out to its sinks in a fixed order, each inside Guarded. Amounts
 * arrive in micros: the aggregator gets them unchanged, AppsFlyer gets whole currency units, and
 * the Firebase events carry units, the first of them micros as well. The aggregator is looked up
 * anew for each event, so the sender holds no pointer to it between calls.
 */
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsSender.h"

#include <exception>
#include <map>
#include <vector>

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/CurrentDevice.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Native/Native.h"
#include "platform/sdk/FirebaseAnalytics.h"

namespace Tarrow::Modules::Advertisement::Revenue {

namespace {

using Platform::Sdk::FirebaseAnalytics;
using Platform::Sdk::FirebaseParameter;

// 5000 micros become 0.005 of the currency.
constexpr double kMicrosPerUnit = 1000000.0;

// The standard ad-impression parameters, in the order Firebase expects them.
void AppendCommonParameters(std::vector<FirebaseParameter>& parameters, std::int64_t valueMicros,
                            const std::string& adType, const std::string& adUnitId, const std::string& adapter) {
    // Used by both Firebase events. The currency is left to the callers, because the first event
    // already carries its own "currency" entry and would otherwise have it twice.
    parameters.push_back({FirebaseAnalytics::ParameterAdPlatform, std::string(PaidEventsSender::AdMobPlatformValue)});
    parameters.push_back({FirebaseAnalytics::ParameterAdUnitName, adUnitId});
    parameters.push_back({FirebaseAnalytics::ParameterAdFormat, adType});
    parameters.push_back({FirebaseAnalytics::ParameterAdSource, adapter});
    parameters.push_back({FirebaseAnalytics::ParameterValue, static_cast<double>(valueMicros) / kMicrosPerUnit});
}

// One sink of the event; its failure is logged and the next sink still runs.
template <class Step>
void Guarded(const char* sink, Step&& step) {
    // The step runs before Guarded returns, so the lambdas below may capture the caller's
    // arguments by reference. The second catch also stops exceptions that do not derive from
    // std::exception.
    try {
        step();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("PaidEventsSender: ") + sink + " failed: " + e.what());
    } catch (...) {
        Debug::LogError(std::string("PaidEventsSender: ") + sink + " failed");
    }
}

}  // namespace

PaidEventsSender::PaidEventsSender(AggregatorLookup aggregator)
    : _aggregator(std::move(aggregator)) {}

void PaidEventsSender::SendLtvEvent(std::int64_t valueMicros, const std::string& currency, const std::string& adType,
                                    const std::string& adUnitId, const std::string& mediationAdapterClassName,
                                    int impressionCount) {
    const std::string& adapter = mediationAdapterClassName;
    Guarded(AdRevenueEventName, [&] {
        // Built inside the guard, so a failure while reading the impression sum or the app version
        // costs this event only. "count" covers all ads, while "count_type" is the number the
        // caller passes in.
        std::vector<FirebaseParameter> parameters{
            {"valuemicros", valueMicros},
            {"currency", currency},
            {"adunitid", adUnitId},
            {"network", adapter},
            {"type", adType},
            {"count", std::int64_t{EventManager::Instance().SumOfAdsImpressions()}},
            {"count_type", std::int64_t{impressionCount}},
            {"version", CurrentDevice::Get().AppVersion},
        };
        AppendCommonParameters(parameters, valueMicros, adType, adUnitId, adapter);
        FirebaseAnalytics::Instance().LogEvent(AdRevenueEventName, parameters);
    });
    Guarded("AppsFlyer", [&] {
        const std::map<std::string, std::string> extras{{"country", Native::CountryCode()},
                                                        {"ad_unit", adUnitId},
                                                        {"ad_type", adType},
                                                        {"placement", ""},
                                                        {"ecpm_payload", "encrypt"}};
        Analytics::LogAppsFlyerAdRevenue(adapter, static_cast<double>(valueMicros) / kMicrosPerUnit, currency,
                                         extras);
    });
    // A missing aggregator is no error: the step is skipped and nothing is logged.
    if (IPaidEventsAggregator* aggregator = Aggregator()) {
        Guarded("aggregator", [&] {
            // The aggregate adds bare micros with no currency attached, so 1000000 micros of
            // another currency would count as one dollar. The match is exact: "usd" is left out as
            // well. The adapter name goes in whole; the aggregator shortens it itself.
            if (currency == AggregatedCurrency)
                aggregator->AggregateEvent(valueMicros, adType, adapter);
            else
                Debug::LogWarning("PaidEventsSender: " + std::to_string(valueMicros) + " micros in \"" + currency +
                                  "\" left out of the aggregate, which counts " + AggregatedCurrency + " only");
        });
    }
    if (Native::IsAndroid) {
        Guarded(CustomAdImpressionEventName, [&] {
            std::vector<FirebaseParameter> parameters;
            AppendCommonParameters(parameters, valueMicros, adType, adUnitId, adapter);
            // Added here, since the common parameters do not include it and the value means
            // nothing without its currency.
            parameters.push_back({FirebaseAnalytics::ParameterCurrency, currency});
            FirebaseAnalytics::Instance().LogEvent(CustomAdImpressionEventName, parameters);
        });
    }
}

}  // namespace Tarrow::Modules::Advertisement::Revenue
