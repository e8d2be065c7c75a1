/*
 * Fixes the numeric values of four launch kinds and pairs each with its name for lookups through
 * EnumTable.
 */
#pragma once
// How this launch relates to the version installed before it.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Tarrow/Utilities/EnumNames.h"

namespace Tarrow::Modules::InstallationInfo {

enum class LaunchTypes : std::int32_t {
    Normal = 0,
    FirstLaunch = 1,
    Updated = 1025,
    Downgraded = 2049,
};

}  // namespace Tarrow::Modules::InstallationInfo

template <>
struct Tarrow::EnumTable<Tarrow::Modules::InstallationInfo::LaunchTypes> {
    using T = Tarrow::Modules::InstallationInfo::LaunchTypes;
    // The size is written out, so a new enumerator needs both a row here and a larger count.
    static constexpr std::array<std::pair<T, std::string_view>, 4> Entries{{
        {T::Normal, "Normal"},
        {T::FirstLaunch, "FirstLaunch"},
        {T::Updated, "Updated"},
        {T::Downgraded, "Downgraded"},
    }};
};
