#pragma once
// Type names as the library prints them ("Tarrow.ThreadManager"). Every class named in a log line, an
// object name or a breadcrumb declares its full dotted name once, as components do with ENGINE_TYPE_NAME:
//     static constexpr std::string_view kFullTypeName = "Tarrow.EventManager";
// A mangled compiler name never reaches a user-visible text.

#include <concepts>
#include <string_view>

#include "engine/TypeName.h"

namespace Tarrow {

template <class T>
concept NamedType = requires {
    { T::kFullTypeName } -> std::convertible_to<std::string_view>;
};

class TypeName {
public:
    constexpr explicit TypeName(std::string_view full) : full_(full) {}

    template <NamedType T>
    static constexpr TypeName Of() {
        return TypeName(T::kFullTypeName);
    }

    // The object's run-time type when it names itself (components do), else its declared type.
    template <NamedType T>
    static constexpr TypeName Of(const T& object) {
        if constexpr (requires {
                          { object.FullTypeName() } -> std::convertible_to<std::string_view>;
                      })
            return TypeName(object.FullTypeName());
        else
            return TypeName(T::kFullTypeName);
    }

    // Namespace included, dot-separated.
    constexpr std::string_view Full() const { return full_; }
    // Without the namespace.
    constexpr std::string_view Short() const { return Engine::ShortTypeName(full_); }

private:
    std::string_view full_;
};

}  // namespace Tarrow
