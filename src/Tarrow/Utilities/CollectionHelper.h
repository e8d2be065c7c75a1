#pragma once

#include <iterator>
#include <ranges>

#include "Tarrow/Utilities/ListExtensions.h"

namespace Tarrow {

class CollectionHelper {
public:
    // True for none and for a sequence that yields no element.
    template <std::ranges::range Range>
    static bool IsNullOrEmpty(const Range* sequence) {
        return sequence == nullptr || std::ranges::begin(*sequence) == std::ranges::end(*sequence);
    }

    // T's default for none or an empty list; otherwise an element drawn by a clock-seeded generator.
    template <class List>
    static auto RandomElement(const List* list) -> std::ranges::range_value_t<List> {
        return ListExtensions::RandomElement(list);
    }
};

}  // namespace Tarrow
