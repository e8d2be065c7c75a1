#pragma once
// Coin grants multiplied by the active subscriptions' coin multiplier.
#include "Tarrow/Modules/Inventory/Item.h"
#include "Tarrow/Modules/Inventory/ItemConfig.h"
#include "Tarrow/Modules/VipStatus/IVipStatus.h"

namespace Tarrow::Modules::VipStatus {

class VipStatusBonusHelper {
public:
    static Inventory::Item ModifyWithVipBonus(const Inventory::Item& item, const IVipStatus* vipStatus);
    static Inventory::Item ModifyWithVipBonus(const IVipStatus* vipStatus, const Inventory::Item& item);
    static Inventory::ItemConfig ModifyWithVipBonus(const Inventory::ItemConfig& item, const IVipStatus* vipStatus);
    static Inventory::ItemConfig ModifyWithVipBonus(const IVipStatus* vipStatus, const Inventory::ItemConfig& item);
    static int GetVipBonusCount(const IVipStatus* vipStatus, const Inventory::ItemConfig& item);
    static int GetVipBonusCount(const IVipStatus* vipStatus, const Inventory::Item& item);

private:
    // The multiplied count, single precision, halves to even; the count itself when no bonus applies.
    static int BonusCount(const IVipStatus* vipStatus, const std::string& itemId, int count);
};

}  // namespace Tarrow::Modules::VipStatus
