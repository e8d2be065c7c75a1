#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Tarrow/Utilities/EnumNames.h"

namespace Tarrow::Modules::LocalNotifications {

enum class PermissionStatus : std::int32_t { NotRequested = 0, Allowed = 1, Denied = 2 };
// For members named after the status, where the plain name is the member.
using PermissionStatusType = PermissionStatus;

}  // namespace Tarrow::Modules::LocalNotifications

template <>
struct Tarrow::EnumTable<Tarrow::Modules::LocalNotifications::PermissionStatus> {
    using P = Tarrow::Modules::LocalNotifications::PermissionStatus;
    static constexpr std::array<std::pair<P, std::string_view>, 3> Entries{{
        {P::NotRequested, "NotRequested"},
        {P::Allowed, "Allowed"},
        {P::Denied, "Denied"},
    }};
};
