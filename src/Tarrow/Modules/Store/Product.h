/*
 * Plain data mapped to its JSON keys by the contract below, where the items go through
 * ItemConfig's own contract.
 */
#pragma once
// A store product and the grants it gives.
#include <tuple>
#include <string>
#include <vector>

#include "Tarrow/Modules/Inventory/ItemConfig.h"

namespace Tarrow::Modules::Store {

struct Product {
    std::string ProductId;
    // Starts false, so a product built in code is not consumable until this is set.
    bool IsConsumable = false;
    std::vector<Inventory::ItemConfig> Items;
};

}  // namespace Tarrow::Modules::Store

template <>
struct Tarrow::JsonContract<Tarrow::Modules::Store::Product> {
    using S = Tarrow::Modules::Store::Product;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ProductId", &S::ProductId), JsonField("IsConsumable", &S::IsConsumable),
                               JsonField("Items", &S::Items));
    }
};
