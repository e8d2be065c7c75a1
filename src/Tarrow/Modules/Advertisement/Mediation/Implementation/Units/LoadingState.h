#pragma once
// The load cycle of an ad unit, and when the unit last entered each state.

#include <array>
#include <map>
#include <string_view>
#include <utility>

#include "Tarrow/Time/DateTime.h"
#include "Tarrow/Utilities/EnumNames.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

enum class LoadingState { None = 0, Requested = 1, Failed = 2, Loaded = 3 };

// Local date-times by state.
using LastTimesMap = std::map<LoadingState, DateTime>;

// Requested, Failed and Loaded at the smallest date-time; None has no entry.
LastTimesMap NewLastTimesMap();

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units

namespace Tarrow {
template <>
struct EnumTable<Modules::Advertisement::Mediation::Implementation::Units::LoadingState> {
    using E = Modules::Advertisement::Mediation::Implementation::Units::LoadingState;
    static constexpr std::array<std::pair<E, std::string_view>, 4> Entries{
        {{E::None, "None"}, {E::Requested, "Requested"}, {E::Failed, "Failed"}, {E::Loaded, "Loaded"}}};
};
}  // namespace Tarrow
