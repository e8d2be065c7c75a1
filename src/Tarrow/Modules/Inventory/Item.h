/*
 * Plain data with its JSON mapping kept beside it, so the struct itself needs no serialization
 * code.
 */
#pragma once
// A counted inventory entry.
#include <tuple>
#include <cstdint>
#include <string>

#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::Modules::Inventory {

struct Item {
    std::string ItemId;
    std::int32_t Count = 0;

    Item Clone() const { return *this; }
};

}  // namespace Tarrow::Modules::Inventory

template <>
struct Tarrow::JsonContract<Tarrow::Modules::Inventory::Item> {
    using S = Tarrow::Modules::Inventory::Item;
    static constexpr auto Members() {
        // The quoted names are the JSON keys, so renaming one changes the data format, while
        // renaming the C++ member does not.
        return std::make_tuple(JsonField("ItemId", &S::ItemId), JsonField("Count", &S::Count));
    }
};
