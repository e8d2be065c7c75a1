/*
 * Plain data with a JSON contract that ties each key to a struct member. Products are read through
 * their own contract, which the Product include brings in. A member added to the struct stays out
 * of the JSON until the contract lists it too.
 */
#pragma once
// A configured set of products and subscriptions the debug page lists.
#include <tuple>
#include <string>
#include <vector>

#include "Tarrow/Modules/Store/Product.h"

namespace Tarrow::Modules::Store {

struct Assortment {
    std::string AssortmentId;
    std::vector<Product> Products;
    std::vector<std::string> Subscriptions;
    std::vector<std::vector<std::string>> LinkedSubscriptions;
};

}  // namespace Tarrow::Modules::Store

template <>
struct Tarrow::JsonContract<Tarrow::Modules::Store::Assortment> {
    using S = Tarrow::Modules::Store::Assortment;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("AssortmentId", &S::AssortmentId), JsonField("Products", &S::Products),
                               JsonField("Subscriptions", &S::Subscriptions),
                               JsonField("LinkedSubscriptions", &S::LinkedSubscriptions));
    }
};
