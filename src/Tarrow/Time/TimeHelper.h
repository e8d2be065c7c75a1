#pragma once
// Unix seconds to and from dates.

#include <cstdint>

#include "Tarrow/Time/DateTime.h"

namespace Tarrow {

class TimeHelper {
public:
    // 1970-01-01 00:00:00 UTC plus that many seconds; std::out_of_range outside years 1 to 9999.
    static DateTime ToDateTime(std::int64_t unixSeconds);
    // The date in UTC (one not marked UTC is taken as local time) less the epoch, in whole seconds
    // truncated toward zero.
    static std::int64_t ToUnixTime(const DateTime& date);
};

}  // namespace Tarrow
