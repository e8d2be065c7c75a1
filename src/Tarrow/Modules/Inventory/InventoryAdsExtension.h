#pragma once
// The no-ads pass: "item_no_ads" held counted or as an unexpired timed item.
#include "Tarrow/Modules/Inventory/IInventory.h"

namespace Tarrow::Modules::Inventory {

class InventoryAdsExtension {
public:
    static constexpr const char* NoAdsItemId = "item_no_ads";

    static bool HasNoAdsItem(const IInventory& inventory);
};

}  // namespace Tarrow::Modules::Inventory
