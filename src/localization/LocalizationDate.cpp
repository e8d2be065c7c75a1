/*
 * Builds date texts from a calendar date by using English month and day names as keys for the
 * controller's Get, which returns the name itself when no text is found.
 */
#include "localization/LocalizationDate.h"

#include <cstdio>

#include "localization/LocalizationController.h"

namespace Quorvin::Localization::Helpers {

namespace {

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

}  // namespace

std::string LocalizationDate::LocalizedMonth(std::chrono::year_month_day date) {
    // The month must be 1 to 12, since it indexes the array directly.
    return Core::LocalizationController::Get(kMonthNames[static_cast<unsigned>(date.month()) - 1]);
}

std::string LocalizationDate::LocalizedDay(std::chrono::year_month_day date) {
    const std::chrono::weekday weekday{std::chrono::sys_days{date}};
    // c_encoding counts from Sunday as 0, the order of kDayNames.
    return Core::LocalizationController::Get(kDayNames[weekday.c_encoding()]);
}

std::string LocalizationDate::LocalizedLongDate(std::chrono::year_month_day date) {
    char day[8];
    char year[8];
    std::snprintf(day, sizeof day, "%02u", static_cast<unsigned>(date.day()));
    std::snprintf(year, sizeof year, "%04d", static_cast<int>(date.year()));
    // The order and commas are fixed for all languages: 5 March 2024 gives "Tuesday, 05 March,
    // 2024" with English names.
    return LocalizedDay(date) + ", " + day + " " + LocalizedMonth(date) + ", " + year;
}

}  // namespace Quorvin::Localization::Helpers
