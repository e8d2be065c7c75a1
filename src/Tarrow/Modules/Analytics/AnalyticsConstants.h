#pragma once
// The bus's fixed settings (AnalyticsSystem::Config in the library's terms).

#include <chrono>
#include <string>
#include <string_view>

namespace Tarrow::AnalyticsSystem {

struct Config {
    // Besides each event with parameters, parameter-less names spelling the values are sent too.
    static constexpr bool SendDuplicatedSingleEvents = true;
    static constexpr std::chrono::minutes SessionTimeoutDuration{30};
    static constexpr std::string_view DataPrefsName = "analytics_data";
    static constexpr std::string_view DataFileName = "analytics-data.json";

    // The device's unique identifier.
    static std::string DefaultUserId();
    // The legacy record file in the persistent data folder.
    static std::string DataSavingPath();
};

}  // namespace Tarrow::AnalyticsSystem
