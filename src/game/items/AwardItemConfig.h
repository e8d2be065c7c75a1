#pragma once
// An award: a grant, or with Replenish a top-up of the counted item to Count.
#include <tuple>

#include "Tarrow/Modules/Inventory/ItemConfig.h"

namespace Hearts {

struct AwardItemConfig : Tarrow::Modules::Inventory::ItemConfig {
    bool Replenish = false;
};

}  // namespace Hearts

template <>
struct Tarrow::JsonContract<Hearts::AwardItemConfig> {
    using S = Hearts::AwardItemConfig;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ItemId", &S::ItemId), JsonField("Count", &S::Count),
                               JsonField("Seconds", &S::Seconds), JsonField("ExpandTime", &S::ExpandTime),
                               JsonField("Replenish", &S::Replenish));
    }
};
