#pragma once
// What a hooked item id would grant now, for showing a hooked reward.
#include <optional>
#include <string>

#include "Tarrow/Modules/Inventory/IInventory.h"
#include "Tarrow/Modules/Inventory/ItemConfig.h"

namespace Hearts {

class InventoryHelper {
public:
    // The inventory the game works with: one registered as IInventory (a test's double), else the
    // library's module; none before the library has started it.
    static Tarrow::Modules::Inventory::IInventory* Current();
    static std::optional<Tarrow::Modules::Inventory::ItemConfig> GetItemFromHook(const std::string& itemHookId);
};

}  // namespace Hearts
