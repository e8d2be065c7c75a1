#pragma once
// One saved member of a record: its JSON name and where it lives. Records list their members in a
// JsonContract specialisation, in writing order (properties before plain fields):
//
//     template <> struct JsonContract<DataCache::IdsList> {
//         static constexpr auto Members() { return std::make_tuple(JsonField("Ids",
//         &DataCache::IdsList::Ids)); }
//     };
//
// A record without a constructor taking no arguments adds `static T Create()` to its contract; a class
// with private members befriends its contract.

#include <string_view>

namespace Tarrow {

template <class T>
struct JsonContract;

template <class Owner, class Value>
struct JsonFieldOf {
    using OwnerType = Owner;
    using ValueType = Value;
    std::string_view Name;
    Value Owner::*Pointer;
};

template <class Owner, class Value>
constexpr JsonFieldOf<Owner, Value> JsonField(std::string_view name, Value Owner::*pointer) {
    return {name, pointer};
}

template <class T>
concept JsonRecord = requires {
    JsonContract<T>::Members();
};

}  // namespace Tarrow
