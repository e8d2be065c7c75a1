/*
 * Names the counter keys and gives each the text that stands for it in stored data.
 */
#pragma once
// The activities the engagement counters count; stored by member name.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Tarrow/Utilities/EnumNames.h"

namespace Tarrow::CustomEvents {

enum class CustomEventTrigger : std::int32_t {
    StartGame = 0,
    EndGame = 1,
    Interstitial = 2,
    StartSession = 3,
    DailySession = 4,
    SecondsPlayed = 5,
};

}  // namespace Tarrow::CustomEvents

template <>
struct Tarrow::EnumTable<Tarrow::CustomEvents::CustomEventTrigger> {
    using T = Tarrow::CustomEvents::CustomEventTrigger;
    // A new member needs its own pair and a larger size here. Changing a text cuts off counts
    // already stored under the old one.
    static constexpr std::array<std::pair<T, std::string_view>, 6> Entries{{
        {T::StartGame, "StartGame"},
        {T::EndGame, "EndGame"},
        {T::Interstitial, "Interstitial"},
        {T::StartSession, "StartSession"},
        {T::DailySession, "DailySession"},
        {T::SecondsPlayed, "SecondsPlayed"},
    }};
};
