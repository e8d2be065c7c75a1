#pragma once
// Conversions of the former iOS app's stored values, and its sample data.

#include <cstdint>
#include <optional>
#include <string_view>

#include "Tarrow/Time/DateTime.h"
#include "game_analytics/MockiOSPrefsSystem.h"

namespace Hearts {

class IosMigrationUtility {
public:
    // Exactly eight digits forming a real calendar date, as UTC midnight; std::invalid_argument otherwise.
    static Tarrow::DateTime ParseFromYyyyMmDd(std::string_view text);
    // UTC, that many seconds after 1970-01-01 00:00 (64-bit, so a time after January 2038 stays right);
    // std::out_of_range outside years 1 to 9999.
    static Tarrow::DateTime ParseFrom1970(std::int64_t seconds);
    // ParseFrom1970 of a stored number's whole part (cut toward zero); none for a number that is not
    // finite or gives no date.
    static std::optional<Tarrow::DateTime> WholeSecondsFrom1970(double seconds);
    static MockiOSPrefsSystem::Data GetData();
};

}  // namespace Hearts
