/*
 * Scales coin grants by the VIP multiplier and leaves other items at their own count. Every public
 * method ends in BonusCount, which decides whether the bonus applies and rounds; the Modify
 * overloads put its result into a clone, the GetVipBonusCount pair returns just the extra part. No
 * state is kept here.
 */
#include "VipStatusBonusHelper.h"

#include <climits>
#include <cmath>

#include "Tarrow/Modules/Inventory/InventoryCoinsExtension.h"

namespace Tarrow::Modules::VipStatus {

int VipStatusBonusHelper::BonusCount(const IVipStatus* vipStatus, const std::string& itemId, int count) {
    // A status that is null or not yet Ready gives the plain count, so an early grant simply has
    // no bonus.
    if (!vipStatus || vipStatus->Status() != ModuleStatus::Ready || itemId != Inventory::InventoryCoinsExtension::CoinsItemId)
        return count;
    // At a multiplier of 1.5, 5 coins make 7.5 and then 8, while 3 coins make 4.5 and then 4.
    const float multiplied = vipStatus->CoinsMultiplier() * static_cast<float>(count);
    // nearbyint rounds halves to even under the default rounding mode.
    const float rounded = std::nearbyint(multiplied);
    // INT_MAX as a float is 2147483648, which an int cannot hold, so the limit is tested before
    // the cast. The negated form also catches NaN.
    if (!(rounded < static_cast<float>(INT_MAX))) return INT_MAX;
    if (!(rounded > static_cast<float>(INT_MIN))) return INT_MIN;
    return static_cast<int>(rounded);
}

Inventory::Item VipStatusBonusHelper::ModifyWithVipBonus(const Inventory::Item& item, const IVipStatus* vipStatus) {
    Inventory::Item copy = item.Clone();
    copy.Count = BonusCount(vipStatus, item.ItemId, item.Count);
    return copy;
}

Inventory::Item VipStatusBonusHelper::ModifyWithVipBonus(const IVipStatus* vipStatus, const Inventory::Item& item) {
    return ModifyWithVipBonus(item, vipStatus);
}

Inventory::ItemConfig VipStatusBonusHelper::ModifyWithVipBonus(const Inventory::ItemConfig& item,
                                                               const IVipStatus* vipStatus) {
    Inventory::ItemConfig copy = item.Clone();
    copy.Count = BonusCount(vipStatus, item.ItemId, item.Count);
    return copy;
}

Inventory::ItemConfig VipStatusBonusHelper::ModifyWithVipBonus(const IVipStatus* vipStatus,
                                                               const Inventory::ItemConfig& item) {
    return ModifyWithVipBonus(item, vipStatus);
}

int VipStatusBonusHelper::GetVipBonusCount(const IVipStatus* vipStatus, const Inventory::ItemConfig& item) {
    return static_cast<int>(static_cast<long long>(BonusCount(vipStatus, item.ItemId, item.Count)) - item.Count);
}

int VipStatusBonusHelper::GetVipBonusCount(const IVipStatus* vipStatus, const Inventory::Item& item) {
    return static_cast<int>(static_cast<long long>(BonusCount(vipStatus, item.ItemId, item.Count)) - item.Count);
}

}  // namespace Tarrow::Modules::VipStatus
