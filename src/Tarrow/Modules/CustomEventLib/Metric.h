/*
 * Numbers the counters a rule can compare and pairs each with its text name.
 */
#pragma once
// Which counter a rule's comparison reads.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Tarrow/Utilities/EnumNames.h"

namespace Tarrow::CustomEvents {

// Converter casts older metric numbers straight into this enum, so 0 to 6 must keep their places:
// a stored 3 becomes EndGameScreen.
enum class Metric : std::int32_t {
    LaunchDays = 0,
    MinutesPlayed = 1,
    Launches = 2,
    EndGameScreen = 3,
    InterstitialRatio = 4,
    AllAdsRatio = 5,
    DaysAfterInstall = 6,
    AdRevenue = 7,
};

}  // namespace Tarrow::CustomEvents

template <>
struct Tarrow::EnumTable<Tarrow::CustomEvents::Metric> {
    using T = Tarrow::CustomEvents::Metric;
    // The size is written out, so a new enumerator needs an entry here and a larger count.
    static constexpr std::array<std::pair<T, std::string_view>, 8> Entries{{
        {T::LaunchDays, "LaunchDays"},
        {T::MinutesPlayed, "MinutesPlayed"},
        {T::Launches, "Launches"},
        {T::EndGameScreen, "EndGameScreen"},
        {T::InterstitialRatio, "InterstitialRatio"},
        {T::AllAdsRatio, "AllAdsRatio"},
        {T::DaysAfterInstall, "DaysAfterInstall"},
        {T::AdRevenue, "AdRevenue"},
    }};
};
