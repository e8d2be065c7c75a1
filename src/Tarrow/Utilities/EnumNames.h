#pragma once
// Enumeration names through explicit tables. An enumeration takes part by specialising EnumTable:
//     template <> struct EnumTable<ModuleStatus> {
//         static constexpr std::array<std::pair<ModuleStatus, std::string_view>, 6> Entries{{...}};
//     };
// Entries are in declaration order; that order is also the enumeration's list of values.

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tarrow {

template <class E>
struct EnumTable;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTable<E>::Entries;
};

class EnumNames {
public:
    // The member name, or the decimal value for a value the table does not name.
    template <NamedEnum E>
    static std::string ToString(E value) {
        for (const auto& [entry, name] : EnumTable<E>::Entries)
            if (entry == value) return std::string(name);
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }

    // Case-sensitive member name; with allowNumber also a decimal value.
    template <NamedEnum E>
    static std::optional<E> FromString(std::string_view text, bool allowNumber = false) {
        for (const auto& [entry, name] : EnumTable<E>::Entries)
            if (name == text) return entry;
        if (allowNumber) {
            std::underlying_type_t<E> number{};
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error == std::errc{} && end == text.data() + text.size()) return static_cast<E>(number);
        }
        return std::nullopt;
    }

    template <NamedEnum E>
    static std::vector<E> Values() {
        std::vector<E> values;
        for (const auto& entry : EnumTable<E>::Entries) values.push_back(entry.first);
        return values;
    }
};

}  // namespace Tarrow
