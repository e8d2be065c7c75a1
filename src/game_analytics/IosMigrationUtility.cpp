/*
 * Turns the old store's date texts and second counts into UTC dates and builds a sample data set.
 * The text parser and ParseFrom1970 report bad input by throwing, whereas WholeSecondsFrom1970
 * checks the number, calls ParseFrom1970 and turns its out_of_range into an empty result.
 */
#include "game_analytics/IosMigrationUtility.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Tarrow/Time/TimeHelper.h"

namespace Hearts {

namespace {

constexpr std::size_t kDateDigits = 8;
constexpr double kBeyondAnyDate = 1e15;

// 1900 is not a leap year; 2000 and 2024 are.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

}  // namespace

Tarrow::DateTime IosMigrationUtility::ParseFromYyyyMmDd(std::string_view text) {
    // This always throws, so the code after each check can rely on the check having passed.
    auto fail = [&] { throw std::invalid_argument("not a yyyyMMdd date: \"" + std::string(text) + "\""); };
    if (text.size() != kDateDigits) fail();
    for (char c : text)
        if (c < '0' || c > '9') fail();
    // On "20190918", number(4, 2) starts at 0, stays 0 after the first digit and ends as 0 * 10 +
    // 9 = 9.
    auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const int year = number(0, 4), month = number(4, 2), day = number(6, 2);
    // The month is tested before DaysInMonth uses it as an array index; 20230229 fails because
    // that February has 28 days.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) fail();
    return Tarrow::DateTime::FromCivil(year, month, day, 0, 0, 0, Tarrow::DateTimeKind::Utc);
}

Tarrow::DateTime IosMigrationUtility::ParseFrom1970(std::int64_t seconds) {
    return Tarrow::TimeHelper::ToDateTime(seconds);
}

std::optional<Tarrow::DateTime> IosMigrationUtility::WholeSecondsFrom1970(double seconds) {
    // NaN would pass the bound below, since its comparisons are false, and then reach the integer
    // conversion.
    if (!std::isfinite(seconds)) return std::nullopt;
    const double whole = std::trunc(seconds);
    // The dates end near ±3e11 s; the bound keeps the conversion to 64 bits defined.
    if (std::fabs(whole) > kBeyondAnyDate) return std::nullopt;
    try {
        return ParseFrom1970(static_cast<std::int64_t>(whole));
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

MockiOSPrefsSystem::Data IosMigrationUtility::GetData() {
    MockiOSPrefsSystem::Data data;
    for (const char* key : {"QVApStNOK", "QVApStNdpK", "QVApStmpk", "QVApStNGSK", "QVApStNGFK"})
        data.Integers[key] = 1;
    data.Strings["QVApStLDOk"] = "20190918";
    data.Doubles["QVApStIDk"] = 1568735559;
    data.CustomEventsValues = MockiOSPrefsSystem::SampleEventNames();
    return data;
}

}  // namespace Hearts
