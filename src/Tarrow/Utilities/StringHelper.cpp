/*
 * Every case-blind operation here ends in SameIgnoringCase, which compares lengths and then folded
 * characters. The public methods add the rules for missing text: comparisons answer false, even
 * for two missing texts, while the methods that build a string return nothing for a missing
 * source.
 */
#include "StringHelper.h"

#include <algorithm>

namespace Tarrow {

namespace {

char Fold(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Fold(x) == Fold(y); });
}

}  // namespace

size_t StringHelper::FindIgnoreCase(std::string_view text, std::string_view needle, size_t from) {
    if (needle.size() > text.size()) return std::string_view::npos;
    // The bound keeps a full needle's length ahead of i; an empty needle matches at once at a
    // valid from.
    for (size_t i = from; i + needle.size() <= text.size(); ++i)
        if (SameIgnoringCase(text.substr(i, needle.size()), needle)) return i;
    return std::string_view::npos;
}

bool StringHelper::EqualsIgnoreCase(OptionalText a, OptionalText b) {
    return a && b && SameIgnoringCase(*a, *b);
}

std::optional<std::string> StringHelper::ReplaceIgnoreCase(OptionalText text, OptionalText a,
                                                           OptionalText b) {
    if (!text) return std::nullopt;
    // An empty pattern would match without moving start forward, and the loop below would never
    // end.
    if (!a || !b || a->empty()) return std::string(*text);
    std::string out;
    size_t start = 0;
    for (size_t at; (at = FindIgnoreCase(*text, *a, start)) != std::string_view::npos;
         start = at + a->size()) {
        out.append(text->substr(start, at - start));
        out.append(*b);
    }
    out.append(text->substr(start));
    return out;
}

bool StringHelper::StartsWithIgnoreCase(OptionalText s, OptionalText b) {
    return s && b && b->size() <= s->size() && SameIgnoringCase(s->substr(0, b->size()), *b);
}

bool StringHelper::EndsWithIgnoreCase(OptionalText s, OptionalText b) {
    return s && b && b->size() <= s->size() && SameIgnoringCase(s->substr(s->size() - b->size()), *b);
}

std::optional<std::string> StringHelper::PopSymbols(OptionalText s, char r) {
    if (!s) return std::nullopt;
    if (s->size() < 2) return std::string(*s);
    std::string out;
    for (char c : *s)
        if (!(c == r && !out.empty() && out.back() == r)) out += c;
    return out;
}

}  // namespace Tarrow
