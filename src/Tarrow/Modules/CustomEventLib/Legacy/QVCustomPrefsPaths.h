#pragma once
// The preference texts of the older design; the dates are in the device's culture and local time.

#include <array>
#include <string_view>

namespace Tarrow::OldQVCustomEvents {

struct QVCustomPrefsPaths {
    static constexpr std::string_view PrefsTimeDayInstallationCustomEvents = "PrefsTimeDayInstallationCustomEvents";
    static constexpr std::string_view PrefsTotalTimePlayed = "PrefsTotalTimePlayed";
    static constexpr std::string_view PrefsStartSessionTimeStamp = "PrefsStartSessionTimeStamp";
    static constexpr std::string_view PrefsDailySessionTimeStamp = "PrefsDailySessionTimeStamp";
    static constexpr std::array<std::string_view, 4> All{PrefsTimeDayInstallationCustomEvents, PrefsTotalTimePlayed,
                                                         PrefsStartSessionTimeStamp, PrefsDailySessionTimeStamp};
};

}  // namespace Tarrow::OldQVCustomEvents
