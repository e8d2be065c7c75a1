#pragma once
// Text helpers that ignore case. Case is folded for ASCII letters only (ordinal comparison); other
// characters compare by their bytes. A missing text (std::nullopt) is not the same as an empty one.

#include <optional>
#include <string>
#include <string_view>

namespace Tarrow {

using OptionalText = std::optional<std::string_view>;

class StringHelper {
public:
    static bool EqualsIgnoreCase(OptionalText a, OptionalText b);
    // Every occurrence of a replaced by b; the text unchanged when any of the three is missing or a is empty.
    static std::optional<std::string> ReplaceIgnoreCase(OptionalText text, OptionalText a, OptionalText b);
    static bool StartsWithIgnoreCase(OptionalText s, OptionalText b);
    static bool EndsWithIgnoreCase(OptionalText s, OptionalText b);
    static bool IsNullOrEmpty(OptionalText str) { return !str || str->empty(); }
    static std::optional<std::string> PopSymbols(OptionalText s, char r);

    // First position of needle in text at or after from, ignoring case; npos when absent.
    static size_t FindIgnoreCase(std::string_view text, std::string_view needle, size_t from = 0);
};

}  // namespace Tarrow
