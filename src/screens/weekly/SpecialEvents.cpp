/*
 * Looks up a holiday's image by its id or by the week its date falls in. Both searches walk the
 * list in order and stop at the first match, even one without an image, so the list order is the
 * priority. The week search turns a day and month into a date of the given year and numbers it
 * with the static week function.
 */
#include "screens/weekly/SpecialEvents.h"

#include "Tarrow/Logging/Debug.h"

namespace Hearts {

using namespace std::chrono;

namespace {

constexpr const char* LogTag = "[WeeklyEvents] ";

}  // namespace

std::optional<std::string> SpecialEvents::GetAssetBasedOnID(const std::string& eventId) const {
    for (const SpecialEvent& event : holidays) {
        if (event.eventId != eventId) continue;
        Tarrow::Debug::Log(std::string(LogTag) + "overriding theme to " + event.eventId);
        return event.asset;
    }
    return std::nullopt;
}

std::optional<std::string> SpecialEvents::GetAssetBasedOnCurrentWeek(int weekIndex, year year) const {
    for (const SpecialEvent& event : holidays) {
        const year_month_day date{year, month(static_cast<unsigned>(event.month)), day(static_cast<unsigned>(event.day))};
        // Without this test 29 February would convert to 1 March in a common year and could match
        // the wrong week.
        if (!date.ok()) {
            Tarrow::Debug::LogWarning(std::string(LogTag) + "holiday " + event.eventId + " is no date in " +
                                      std::to_string(static_cast<int>(year)) + ", skipped");
            continue;
        }
        if (GetWeekNumberOfYear(date) != weekIndex) continue;
        Tarrow::Debug::LogError(std::string(LogTag) + "overriding theme to " + event.eventId);
        return event.asset;
    }
    return std::nullopt;
}

int SpecialEvents::GetWeekNumberOfYear(year_month_day date) {
    const sys_days start{date.year() / January / 1};
    const sys_days today{date};
    // Days from 1 January to the year's first Monday.
    const unsigned toMonday = (Monday - weekday{start}).count();
    const int dayOfYear = (today - start).count();
    // In 2025 the first Monday is 6 January: the 5th has dayOfYear 4 against toMonday 5 and takes
    // the number of 31 December 2024, 365 / 7 + 1 = 53, while the 6th gives 0 / 7 + 1 = 1.
    if (dayOfYear < static_cast<int>(toMonday)) return GetWeekNumberOfYear(year_month_day{start - days{1}});
    return (dayOfYear - static_cast<int>(toMonday)) / 7 + 1;
}

}  // namespace Hearts
