/*
 * Supplies just the choice; the base class filters the list and grants the result.
 */
#pragma once
// "hook_random_not_exist": grants a listed item not owned yet, picked uniformly.
#include <random>

#include "Tarrow/Modules/Inventory/InventoryHookItemsHandler.h"

namespace Tarrow::Modules::Inventory {

class InventoryHookRandomNotExist final : public InventoryHookItemsHandler {
public:
    static constexpr const char* Hook = "hook_random_not_exist";

protected:
    const ItemConfig& Choose(const std::vector<ItemConfig>& candidates) override {
        // Both bounds are inclusive, hence the - 1: three candidates give 0 to 2. An empty list
        // would wrap the unsigned size.
        std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
        return candidates[pick(random_)];
    }

private:
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace Tarrow::Modules::Inventory
