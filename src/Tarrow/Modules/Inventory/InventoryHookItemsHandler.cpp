/*
 * Keeps the configured item list and, on Apply, filters it against the inventory, lets the
 * subclass choose one of the rest and grants it. SetHookConfig has to run first: without data
 * there are no candidates and Apply does nothing.
 */
#include "InventoryHookItemsHandler.h"

#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Modules/Inventory/InventoryExtension.h"

namespace Tarrow::Modules::Inventory {

void InventoryHookItemsHandler::SetHookConfig(const HookConfig& config) {
    data = DataCacheLite::Deserialize<Data>(config.Data);
}

std::vector<ItemConfig> InventoryHookItemsHandler::NotOwned(const IInventory& inventory) const {
    std::vector<ItemConfig> candidates;
    if (!data) return candidates;
    for (const auto& item : data->Items)
        if (!InventoryExtension::HasTemporaryOrPersistentItem(inventory, item.ItemId)) candidates.push_back(item);
    return candidates;
}

void InventoryHookItemsHandler::Apply(IInventory& inventory) {
    const auto candidates = NotOwned(inventory);
    // Choose relies on this test, since its implementations take front() or size() - 1.
    if (candidates.empty()) return;
    const ItemConfig chosen = Choose(candidates);
    inventory.AddItemConfig(chosen);
}

}  // namespace Tarrow::Modules::Inventory
