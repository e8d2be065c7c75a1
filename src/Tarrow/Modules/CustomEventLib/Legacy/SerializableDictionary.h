#pragma once
// A map stored as two parallel lists, "keys" and "values". Reading back fails for lists of different
// lengths or, for keys that compare, a repeated key.

#include <algorithm>
#include <concepts>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::OldQVCustomEvents {

template <class TKey, class TValue>
struct SerializableDictionary {
    std::vector<TKey> keys;
    std::vector<TValue> values;

    // The pairs in stored order.
    std::vector<std::pair<TKey, TValue>> Entries() const {
        if (keys.size() != values.size())
            throw std::runtime_error("keys and values differ in length (" + std::to_string(keys.size()) + " and " +
                                     std::to_string(values.size()) + ")");
        std::vector<std::pair<TKey, TValue>> entries;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if constexpr (std::equality_comparable<TKey>) {
                if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), keys[i]) !=
                    keys.begin() + static_cast<std::ptrdiff_t>(i))
                    throw std::runtime_error("a key is repeated");
            }
            entries.emplace_back(keys[i], values[i]);
        }
        return entries;
    }
    void Add(TKey key, TValue value) {
        keys.push_back(std::move(key));
        values.push_back(std::move(value));
    }
};

}  // namespace Tarrow::OldQVCustomEvents

template <class TKey, class TValue>
struct Tarrow::JsonContract<Tarrow::OldQVCustomEvents::SerializableDictionary<TKey, TValue>> {
    using D = Tarrow::OldQVCustomEvents::SerializableDictionary<TKey, TValue>;
    static constexpr auto Members() { return std::make_tuple(JsonField("keys", &D::keys), JsonField("values", &D::values)); }
};
