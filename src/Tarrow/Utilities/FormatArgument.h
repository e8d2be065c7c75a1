#pragma once
// One argument of a composite format ("{0}", "{1:00}"), converted at the call: texts as they are, a
// missing text as "", integers in decimal, floats in their shortest form, bools as "True"/"False",
// named enumerations by member name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Tarrow/Utilities/EnumNames.h"

namespace Tarrow {

class FormatArgument {
public:
    using Value = std::variant<std::monostate, std::string, std::int64_t, std::uint64_t, float, double, bool>;

    FormatArgument(std::string_view text) : value_(std::string(text)) {}
    FormatArgument(const std::string& text) : value_(text) {}
    FormatArgument(const char* text) : value_(text ? Value(std::string(text)) : Value()) {}
    FormatArgument(const std::optional<std::string>& text) : value_(text ? Value(*text) : Value()) {}
    FormatArgument(std::nullptr_t) {}
    FormatArgument(bool value) : value_(value) {}
    FormatArgument(char value) : value_(std::string(1, value)) {}
    FormatArgument(float value) : value_(value) {}
    FormatArgument(double value) : value_(value) {}
    template <std::signed_integral I>
    FormatArgument(I value) : value_(static_cast<std::int64_t>(value)) {}
    template <std::unsigned_integral I>
    requires(!std::is_same_v<I, bool>) FormatArgument(I value) : value_(static_cast<std::uint64_t>(value)) {}
    template <NamedEnum E>
    FormatArgument(E value) : value_(EnumNames::ToString(value)) {}

    const Value& Get() const { return value_; }

private:
    Value value_;
};

}  // namespace Tarrow
