#pragma once
// "hook_first_not_exist": grants the first listed item not owned yet.
#include "Tarrow/Modules/Inventory/InventoryHookItemsHandler.h"

namespace Tarrow::Modules::Inventory {

class InventoryHookFirstNotExist final : public InventoryHookItemsHandler {
public:
    static constexpr const char* Hook = "hook_first_not_exist";

protected:
    const ItemConfig& Choose(const std::vector<ItemConfig>& candidates) override { return candidates.front(); }
};

}  // namespace Tarrow::Modules::Inventory
