#pragma once
// A list stored as an object whose "values" field holds the items.

#include <tuple>
#include <vector>

#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::OldQVCustomEvents {

template <class T>
struct SerializableList {
    std::vector<T> values;
};

}  // namespace Tarrow::OldQVCustomEvents

template <class T>
struct Tarrow::JsonContract<Tarrow::OldQVCustomEvents::SerializableList<T>> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("values", &Tarrow::OldQVCustomEvents::SerializableList<T>::values));
    }
};
