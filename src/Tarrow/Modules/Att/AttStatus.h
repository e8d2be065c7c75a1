#pragma once
// The outcome of the app-tracking prompt decision.

#include <array>
#include <string_view>
#include <utility>

#include "Tarrow/Utilities/EnumNames.h"

namespace Tarrow::Modules::Att {

enum class AttStatus {
    Disabled = 0,  // no prompt needed or possible
    Accepted = 1,
    Declined = 2,
};

}  // namespace Tarrow::Modules::Att

namespace Tarrow {

template <>
struct EnumTable<Modules::Att::AttStatus> {
    static constexpr std::array<std::pair<Modules::Att::AttStatus, std::string_view>, 3> Entries{{
        {Modules::Att::AttStatus::Disabled, "Disabled"},
        {Modules::Att::AttStatus::Accepted, "Accepted"},
        {Modules::Att::AttStatus::Declined, "Declined"},
    }};
};

}  // namespace Tarrow
