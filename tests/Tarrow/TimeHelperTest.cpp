/*
 * Checks the conversion between Unix seconds and DateTime at both ends of the date range, around
 * zero and with fractions, then the conversion between local and universal time. The local offset
 * and the zone rule are static state of DateTime, so a test that sets them affects whatever runs
 * after it; the fixture's destructor therefore clears both. A fixed offset takes precedence over a
 * zone rule, which is why clearing only one of them would not be enough.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "Tarrow/Time/TimeHelper.h"

using Tarrow::DateTime;
using Tarrow::DateTimeKind;
using Tarrow::TimeHelper;

namespace {

class TimeHelperTest : public ::testing::Test {
protected:
    ~TimeHelperTest() override {
        DateTime::SetLocalOffset(std::nullopt);
        DateTime::SetLocalZone({});
    }
};

TEST_F(TimeHelperTest, UnixSecondsRoundTripAcrossTheDateRange) {
    const std::int64_t first = -62'135'596'800;  // 0001-01-01 00:00:00
    const std::int64_t last = 253'402'300'799;   // 9999-12-31 23:59:59
    // Values before 1970 that are not whole days are the delicate ones: -86,401 is 1969-12-30
    // 23:59:59, so the day has to be rounded down while the time of day stays positive.
    for (std::int64_t t : {first, first + 1, std::int64_t{-86'401}, std::int64_t{-1}, std::int64_t{0},
                           std::int64_t{1}, std::int64_t{1'700'000'000}, last - 1, last}) {
        const DateTime date = TimeHelper::ToDateTime(t);
        EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(TimeHelper::ToUnixTime(date), t);
    }
    EXPECT_EQ(TimeHelper::ToDateTime(0), DateTime::FromCivil(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // 86,461 seconds are one day, one minute and one second. The text carries seven fractional
    // digits even when they are zero.
    EXPECT_EQ(TimeHelper::ToDateTime(86'400 + 61).ToIsoString(), "1970-01-02T00:01:01.0000000Z");
    EXPECT_THROW(TimeHelper::ToDateTime(first - 1), std::out_of_range);
    EXPECT_THROW(TimeHelper::ToDateTime(last + 1), std::out_of_range);
    // A value this large would overflow if it were scaled to a finer unit before the range check,
    // and could then pass as a valid date.
    EXPECT_THROW(TimeHelper::ToDateTime(INT64_MAX), std::out_of_range);
}

TEST_F(TimeHelperTest, FractionsTruncateTowardZero) {
    const DateTime halfBefore = DateTime::FromCivil(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddSeconds(0.5);
    // The date lies at -0.5 s, which truncates to 0 where rounding down would give -1. The next
    // one lies at -1.1 s and gives -1, not -2.
    EXPECT_EQ(TimeHelper::ToUnixTime(halfBefore), 0);
    EXPECT_EQ(TimeHelper::ToUnixTime(halfBefore.AddSeconds(-0.6)), -1);
    EXPECT_EQ(TimeHelper::ToUnixTime(TimeHelper::ToDateTime(10).AddSeconds(0.9)), 10);
}

TEST_F(TimeHelperTest, DatesNotMarkedUtcAreTakenAsLocalTime) {
    DateTime::SetLocalOffset(std::chrono::hours(2));
    const DateTime noonUtc = DateTime::FromCivil(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    const std::int64_t expected = TimeHelper::ToUnixTime(noonUtc);
    // 14:00 at an offset of +2 h is 12:00 UTC. The unspecified kind below must give the same
    // result as the local kind, without an error or a reading as UTC.
    EXPECT_EQ(TimeHelper::ToUnixTime(DateTime::FromCivil(2024, 5, 1, 14, 0, 0, DateTimeKind::Local)), expected);
    EXPECT_EQ(TimeHelper::ToUnixTime(DateTime::FromCivil(2024, 5, 1, 14, 0, 0, DateTimeKind::Unspecified)),
              expected);
}

}  // namespace

// A zone that moves from +1 h to +2 h at 2026-03-29 01:00 UTC: each instant converts with its own
// offset, a wall-clock time after the change included, and ISO text names that offset.
TEST_F(TimeHelperTest, ConversionsTakeTheOffsetInForceAtTheInstant) {
    const DateTime change = DateTime::FromCivil(2026, 3, 29, 1, 0, 0, DateTimeKind::Utc);
    // The rule stays installed until the fixture is destroyed, after the locals of this test are
    // gone, so it holds its own copy of the change instant. It is asked with a UTC time, and the
    // instant of the change already counts as the new offset.
    DateTime::SetLocalZone([change](const DateTime& utc) {
        return std::chrono::hours(utc < change ? 1 : 2);
    });
    const DateTime before = DateTime::FromCivil(2026, 3, 28, 13, 0, 0, DateTimeKind::Local);
    const DateTime after = DateTime::FromCivil(2026, 3, 30, 13, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(before.ToUniversalTime(), DateTime::FromCivil(2026, 3, 28, 12, 0, 0, DateTimeKind::Utc));
    // The same wall-clock hour gives two UTC hours: 13 - 1 = 12 before the change and 13 - 2 = 11
    // after it.
    EXPECT_EQ(after.ToUniversalTime(), DateTime::FromCivil(2026, 3, 30, 11, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(after.ToUniversalTime().ToLocalTime(), after);
    EXPECT_EQ(after.ToIsoString(), "2026-03-30T13:00:00.0000000+02:00");
    EXPECT_EQ(before.ToIsoString(), "2026-03-28T13:00:00.0000000+01:00");
    // Just after the change: 03:30 local exists only in the new offset.
    const DateTime justAfter = DateTime::FromCivil(2026, 3, 29, 3, 30, 0, DateTimeKind::Local);
    // Subtracting the old offset would give 02:30 UTC, an instant at which +2 h already holds, so
    // that answer contradicts itself. With +2 h the result is 01:30 UTC, half an hour after the
    // change.
    EXPECT_EQ(justAfter.ToUniversalTime(), DateTime::FromCivil(2026, 3, 29, 1, 30, 0, DateTimeKind::Utc));
    DateTime::SetLocalOffset(std::chrono::hours(5));
    // The zone rule is still installed here, yet 13:00 - 5 h gives 8; the rule would have given
    // 11.
    EXPECT_EQ(after.ToUniversalTime().ToCivil().Hour, 8) << "a fixed offset wins over the rules";
}
