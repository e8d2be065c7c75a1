/*
 * Groups price entries under an id and maps both to JSON. The entries go through PriceEntry's own
 * contract, which the include brings in.
 */
#pragma once
// A named coin price list.
#include <tuple>
#include <string>
#include <vector>

#include "Tarrow/Modules/Store/PriceEntry.h"

namespace Tarrow::Modules::Store {

struct PriceList {
    std::string PriceListId;
    std::vector<PriceEntry> Items;
};

}  // namespace Tarrow::Modules::Store

template <>
struct Tarrow::JsonContract<Tarrow::Modules::Store::PriceList> {
    using S = Tarrow::Modules::Store::PriceList;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("PriceListId", &S::PriceListId), JsonField("Items", &S::Items));
    }
};
