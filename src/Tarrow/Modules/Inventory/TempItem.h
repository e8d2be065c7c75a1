#pragma once
// A timed inventory entry; the expiry is in the time provider's packed 64-bit date form.
#include <tuple>
#include <cstdint>
#include <string>

#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::Modules::Inventory {

struct TempItem {
    std::string ItemId;
    std::int64_t ExpirationDate = 0;

    TempItem Clone() const { return *this; }
};

}  // namespace Tarrow::Modules::Inventory

template <>
struct Tarrow::JsonContract<Tarrow::Modules::Inventory::TempItem> {
    using S = Tarrow::Modules::Inventory::TempItem;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ItemId", &S::ItemId), JsonField("ExpirationDate", &S::ExpirationDate));
    }
};
