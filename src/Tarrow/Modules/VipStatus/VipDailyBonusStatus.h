/*
 * Three answers about the bonus: collectable, not on offer, already taken today.
 */
#pragma once
#include <cstdint>

namespace Tarrow::Modules::VipStatus {

enum class VipDailyBonusStatus : std::int32_t { Available = 0, Unavailable = 1, CollectedToday = 2 };

}  // namespace Tarrow::Modules::VipStatus
