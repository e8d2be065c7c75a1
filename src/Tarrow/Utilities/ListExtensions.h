#pragma once

#include <optional>
#include <ranges>
#include <utility>

#include "Tarrow/Utilities/SeededRandom.h"

namespace Tarrow {

class ListExtensions {
public:
    // The default value for none or an empty list; the generator is seeded with the seed when given.
    template <class List>
    static auto RandomElement(const List* list, std::optional<std::uint32_t> seed = std::nullopt)
        -> std::ranges::range_value_t<List> {
        if (list == nullptr || std::ranges::empty(*list)) return {};
        SeededRandom random(seed);
        return (*list)[random.Next(static_cast<std::uint32_t>(std::ranges::size(*list)))];
    }

    // Fisher-Yates in place, from the last index down to 1; the same seed gives the same order.
    template <class List>
    static void Shuffle(List* list, std::optional<std::uint32_t> seed = std::nullopt) {
        if (list == nullptr || std::ranges::empty(*list)) return;
        SeededRandom random(seed);
        for (auto i = std::ranges::size(*list) - 1; i >= 1; --i) {
            auto j = random.Next(static_cast<std::uint32_t>(i + 1));
            using std::swap;
            swap((*list)[i], (*list)[j]);
        }
    }
};

}  // namespace Tarrow
