/*
 * Converts by shifting between the two epochs and scaling seconds to ticks.
 */
#include "Tarrow/Time/TimeHelper.h"

#include <stdexcept>
#include <string>

namespace Tarrow {

DateTime TimeHelper::ToDateTime(std::int64_t unixSeconds) {
    constexpr std::int64_t lowest = -DateTime::kUnixEpochTicks / DateTime::kTicksPerSecond;
    constexpr std::int64_t highest = (DateTime::kMaxTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
    // The limits are -62,135,596,800 and 253,402,300,799. Checking before the multiplication also
    // keeps it from overflowing.
    if (unixSeconds < lowest || unixSeconds > highest)
        throw std::out_of_range("Unix time " + std::to_string(unixSeconds) + " is outside the date range");
    return DateTime(DateTime::kUnixEpochTicks + unixSeconds * DateTime::kTicksPerSecond, DateTimeKind::Utc);
}

std::int64_t TimeHelper::ToUnixTime(const DateTime& date) {
    // Relabelling an unspecified date as local matters, because the conversion would otherwise
    // pass its ticks through as UTC.
    const DateTime utc =
        date.Kind() == DateTimeKind::Utc ? date : DateTime(date.Ticks(), DateTimeKind::Local).ToUniversalTime();
    // Integer division truncates toward zero, so half a second before the epoch is 0.
    return (utc.Ticks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
}

}  // namespace Tarrow
