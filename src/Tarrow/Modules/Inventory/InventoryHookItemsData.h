#pragma once
// The settings of the library's hook handlers: the items they choose from.
#include <tuple>
#include <vector>

#include "Tarrow/Modules/Inventory/ItemConfig.h"

namespace Tarrow::Modules::Inventory {

struct InventoryHookItemsData {
    std::vector<ItemConfig> Items;
};

}  // namespace Tarrow::Modules::Inventory

template <>
struct Tarrow::JsonContract<Tarrow::Modules::Inventory::InventoryHookItemsData> {
    using S = Tarrow::Modules::Inventory::InventoryHookItemsData;
    static constexpr auto Members() { return std::make_tuple(JsonField("Items", &S::Items)); }
};
