#pragma once
// Month and day names of a calendar date through the texts (invariant culture names as keys).

#include <chrono>
#include <string>

namespace Quorvin::Localization::Helpers {

class LocalizationDate {
public:
    static std::string LocalizedMonth(std::chrono::year_month_day date);
    static std::string LocalizedDay(std::chrono::year_month_day date);
    static std::string LocalizedLongDate(std::chrono::year_month_day date);
};

}  // namespace Quorvin::Localization::Helpers
