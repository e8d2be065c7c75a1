#pragma once
// A date-time as the library stores it: 100-ns ticks since 0001-01-01 00:00:00 and a kind. Local times
// hold local ticks. Conversions take the offset in force at the instant converted (a time after a
// daylight-saving change gets that change's offset), from the device's zone unless a test fixes one.

#include <chrono>
#include <compare>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Tarrow/Time/DateTimeKind.h"

namespace Tarrow {

class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second,
                              DateTimeKind kind);

    // The device's clock; a test may set its own (none restores the device's).
    static DateTime UtcNow();
    static void SetUtcClock(std::function<DateTime()> clock);
    static DateTime Now();  // local

    // The local offset from UTC now; a test may fix one for every instant (none restores the device's).
    static std::chrono::seconds LocalOffset();
    static void SetLocalOffset(std::optional<std::chrono::seconds> offset);
    // The zone's offset at a UTC instant; a test may set its own rules (none restores the device's).
    // A fixed offset wins over any rules.
    using ZoneRules = std::function<std::chrono::seconds(const DateTime& utcInstant)>;
    static void SetLocalZone(ZoneRules rules);
    static std::chrono::seconds OffsetAt(const DateTime& utcInstant);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    DateTime AddSeconds(double seconds) const;
    // Seconds from `other` to this, both taken as they stand (no kind conversion).
    double SecondsSince(const DateTime& other) const;

    // The calendar date and the time of day the ticks stand for (no kind conversion); Fraction in ticks.
    struct Civil {
        int Year = 1;
        unsigned Month = 1, Day = 1;
        int Hour = 0, Minute = 0, Second = 0;
        std::int64_t Fraction = 0;
    };
    Civil ToCivil() const;

    // ISO 8601 round-trip text: seven fraction digits, "Z" for UTC, the offset for local time.
    std::string ToIsoString() const;
    // Reads that form (any fraction length up to seven digits); an offset gives local time.
    static std::optional<DateTime> ParseIso(std::string_view text);

    bool operator==(const DateTime& other) const = default;
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Tarrow
