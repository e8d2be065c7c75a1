#pragma once
// What a hooked item id would grant now, for showing a hooked reward.
#include <optional>
#include <string>

#include "Tarrow/Modules/Inventory/ItemConfig.h"

namespace Hearts {

class InventoryHelper {
public:
    static std::optional<Tarrow::Modules::Inventory::ItemConfig> GetItemFromHook(const std::string& itemHookId);
};

}  // namespace Hearts
