#pragma once
// A grant: a count of an item, or a timed item when Seconds is above 0.
#include <tuple>
#include <cstdint>
#include <string>

#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::Modules::Inventory {

struct ItemConfig {
    std::string ItemId;
    std::int32_t Count = 1;
    std::int32_t Seconds = 0;
    // Prolong an existing timed entry of the same id instead of adding a second one.
    bool ExpandTime = true;

    ItemConfig Clone() const { return *this; }
};

}  // namespace Tarrow::Modules::Inventory

template <>
struct Tarrow::JsonContract<Tarrow::Modules::Inventory::ItemConfig> {
    using S = Tarrow::Modules::Inventory::ItemConfig;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ItemId", &S::ItemId), JsonField("Count", &S::Count),
                               JsonField("Seconds", &S::Seconds), JsonField("ExpandTime", &S::ExpandTime));
    }
};
