#pragma once
// Whether this installation has been used before: a stored marker set at the first question, or the
// engagement counters of an earlier use.

#include <string_view>

namespace Hearts {

class AppProperties {
public:
    static constexpr std::string_view True = "true";
    static constexpr std::string_view NewUserKeyProperty = "is-not-new-user";
    static constexpr std::string_view CustomEventDataKey = "custom_event_lib_data";

    static bool IsSecondInstallationUser();
    static bool HasCustomEventData();
};

}  // namespace Hearts
