/*
 * Defines the build switches as an enum and gives each value its text name through an EnumTable
 * specialization.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Tarrow/Utilities/EnumNames.h"

namespace Tarrow::Builder {

enum class BuildOption : std::int32_t { DebugMenu = 0, WithoutAds = 1, DoNotFetchRemoteConfig = 2 };

}  // namespace Tarrow::Builder

namespace Tarrow {

template <>
struct EnumTable<Builder::BuildOption> {
    // The count and the pairs are kept by hand, so a new BuildOption needs its own entry here.
    static constexpr std::array<std::pair<Builder::BuildOption, std::string_view>, 3> Entries{{
        {Builder::BuildOption::DebugMenu, "DebugMenu"},
        {Builder::BuildOption::WithoutAds, "WithoutAds"},
        {Builder::BuildOption::DoNotFetchRemoteConfig, "DoNotFetchRemoteConfig"},
    }};
};

}  // namespace Tarrow
