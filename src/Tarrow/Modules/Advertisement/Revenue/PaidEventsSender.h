#pragma once
// Reports one paid ad impression: Firebase "ad_revenue", AppsFlyer's ad revenue, the on-device
// aggregate and (Android) Firebase "ad_impression_revenue". Each sink is guarded on its own: one that
// fails is logged and the others still get the event, so the unit's hub event follows in every case.
// Only US dollars join the aggregate, whose summary is labelled "USD"; other currencies are still sent
// per event in their own currency.

#include <cstdint>
#include <functional>
#include <string>

#include "Tarrow/Modules/Advertisement/Revenue/IPaidEventsAggregator.h"

namespace Tarrow::Modules::Advertisement::Revenue {

class PaidEventsSender {
public:
    static constexpr const char* AdRevenueEventName = "ad_revenue";
    static constexpr const char* CustomAdImpressionEventName = "ad_impression_revenue";
    static constexpr const char* AdMobPlatformValue = "AdMob";
    static constexpr const char* AggregatedCurrency = "USD";

    // Finds the aggregator at each event: it is a scene component that may be gone; none when absent.
    using AggregatorLookup = std::function<IPaidEventsAggregator*()>;

    explicit PaidEventsSender(AggregatorLookup aggregator);

    void SendLtvEvent(std::int64_t valueMicros, const std::string& currency, const std::string& adType,
                      const std::string& adUnitId, const std::string& mediationAdapterClassName,
                      int impressionCount);

    // For the paid events debug page.
    IPaidEventsAggregator* Aggregator() const { return _aggregator ? _aggregator() : nullptr; }

private:
    AggregatorLookup _aggregator;
};

}  // namespace Tarrow::Modules::Advertisement::Revenue
