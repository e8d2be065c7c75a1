/*
 * Defines the states a timer can report and the text for each.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Tarrow/Utilities/EnumNames.h"

namespace Tarrow::Modules::Advertisement::Common {

enum class TimerState { Idle = 0, Paused = 1, Running = 2 };

}  // namespace Tarrow::Modules::Advertisement::Common

namespace Tarrow {
// A new state needs its own pair here and a larger array size, or it has no name in this table.
template <>
struct EnumTable<Modules::Advertisement::Common::TimerState> {
    using E = Modules::Advertisement::Common::TimerState;
    static constexpr std::array<std::pair<E, std::string_view>, 3> Entries{
        {{E::Idle, "Idle"}, {E::Paused, "Paused"}, {E::Running, "Running"}}};
};
}  // namespace Tarrow
