#include "InventoryAdsExtension.h"

#include "Tarrow/Modules/Inventory/InventoryExtension.h"

namespace Tarrow::Modules::Inventory {

bool InventoryAdsExtension::HasNoAdsItem(const IInventory& inventory) {
    return InventoryExtension::HasTemporaryOrPersistentItem(inventory, NoAdsItemId);
}

}  // namespace Tarrow::Modules::Inventory
