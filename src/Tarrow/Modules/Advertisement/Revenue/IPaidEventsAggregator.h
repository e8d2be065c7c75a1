/*
 * Lets a sender hand over paid ad events to be summed, without depending on the class that sums
 * them.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Tarrow::Modules::Advertisement::Revenue {

class IPaidEventsAggregator {
public:
    virtual ~IPaidEventsAggregator() = default;
    virtual void AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                                const std::string& mediationAdapterClassName) = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Revenue
