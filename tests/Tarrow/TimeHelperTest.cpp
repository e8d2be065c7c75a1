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
    ~TimeHelperTest() override { DateTime::SetLocalOffset(std::nullopt); }
};

TEST_F(TimeHelperTest, UnixSecondsRoundTripAcrossTheDateRange) {
    const std::int64_t first = -62'135'596'800;  // 0001-01-01 00:00:00
    const std::int64_t last = 253'402'300'799;   // 9999-12-31 23:59:59
    for (std::int64_t t : {first, first + 1, std::int64_t{-86'401}, std::int64_t{-1}, std::int64_t{0},
                           std::int64_t{1}, std::int64_t{1'700'000'000}, last - 1, last}) {
        const DateTime date = TimeHelper::ToDateTime(t);
        EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(TimeHelper::ToUnixTime(date), t);
    }
    EXPECT_EQ(TimeHelper::ToDateTime(0), DateTime::FromCivil(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(TimeHelper::ToDateTime(86'400 + 61).ToIsoString(), "1970-01-02T00:01:01.0000000Z");
    EXPECT_THROW(TimeHelper::ToDateTime(first - 1), std::out_of_range);
    EXPECT_THROW(TimeHelper::ToDateTime(last + 1), std::out_of_range);
    EXPECT_THROW(TimeHelper::ToDateTime(INT64_MAX), std::out_of_range);
}

TEST_F(TimeHelperTest, FractionsTruncateTowardZero) {
    const DateTime halfBefore = DateTime::FromCivil(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddSeconds(0.5);
    EXPECT_EQ(TimeHelper::ToUnixTime(halfBefore), 0);
    EXPECT_EQ(TimeHelper::ToUnixTime(halfBefore.AddSeconds(-0.6)), -1);
    EXPECT_EQ(TimeHelper::ToUnixTime(TimeHelper::ToDateTime(10).AddSeconds(0.9)), 10);
}

TEST_F(TimeHelperTest, DatesNotMarkedUtcAreTakenAsLocalTime) {
    DateTime::SetLocalOffset(std::chrono::hours(2));
    const DateTime noonUtc = DateTime::FromCivil(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    const std::int64_t expected = TimeHelper::ToUnixTime(noonUtc);
    EXPECT_EQ(TimeHelper::ToUnixTime(DateTime::FromCivil(2024, 5, 1, 14, 0, 0, DateTimeKind::Local)), expected);
    EXPECT_EQ(TimeHelper::ToUnixTime(DateTime::FromCivil(2024, 5, 1, 14, 0, 0, DateTimeKind::Unspecified)),
              expected);
}

}  // namespace
