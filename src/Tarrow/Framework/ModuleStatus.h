/*
 * Defines the states a module passes through from waiting to a final outcome, with a name for
 * each.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Tarrow/Utilities/EnumNames.h"

namespace Tarrow {

// ModuleStatusHelper counts every value except WaitingInitialization and Initializing as finished,
// so a new enumerator is finished by default.
enum class ModuleStatus : std::int32_t {
    WaitingInitialization = 0,
    Initializing = 1,
    Ready = 2,
    Error = 3,
    Warning = 4,  // working with a problem; counts as ready
    Disabled = 5,
};

template <>
struct EnumTable<ModuleStatus> {
    static constexpr std::array<std::pair<ModuleStatus, std::string_view>, 6> Entries{{
        {ModuleStatus::WaitingInitialization, "WaitingInitialization"},
        {ModuleStatus::Initializing, "Initializing"},
        {ModuleStatus::Ready, "Ready"},
        {ModuleStatus::Error, "Error"},
        {ModuleStatus::Warning, "Warning"},
        {ModuleStatus::Disabled, "Disabled"},
    }};
};

}  // namespace Tarrow
