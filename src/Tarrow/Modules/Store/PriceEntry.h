/*
 * Plain data tied to its JSON keys by the contract below. A purchase pays Price coins and receives
 * Count of ItemId.
 */
#pragma once
// What a coin price list asks for one grant.
#include <tuple>
#include <string>

#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::Modules::Store {

struct PriceEntry {
    std::string ItemId;
    int Count = 0;
    // In coins. Nothing here refuses a negative Price or Count; the purchase does.
    int Price = 0;
};

}  // namespace Tarrow::Modules::Store

template <>
struct Tarrow::JsonContract<Tarrow::Modules::Store::PriceEntry> {
    using S = Tarrow::Modules::Store::PriceEntry;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ItemId", &S::ItemId), JsonField("Count", &S::Count),
                               JsonField("Price", &S::Price));
    }
};
