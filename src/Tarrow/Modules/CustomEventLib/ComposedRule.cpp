/*
 * Decides whether a rule passes and whether two rules count as the same one. The limit is tested
 * before the alternatives, and the first alternative that passes ends the search.
 */
#include "Tarrow/Modules/CustomEventLib/ComposedRule.h"

#include <algorithm>
#include <cctype>

namespace Tarrow::CustomEvents {

namespace {

// Invariant-culture case folding for the names rules carry (ASCII letters; other bytes as they are).
bool EqualIgnoringCase(const std::string& left, const std::string& right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        // tolower is undefined for negative values, which a plain char above 127 may be.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

bool ComposedRule::Check(ICustomEventLib& eventLib) const {
    if (!Limit || !Conditions) return false;
    if (!Limit->Check(eventLib)) return false;
    // An empty list passes nothing, even when the limit holds.
    return std::any_of(Conditions->begin(), Conditions->end(),
                       [&](const ListOfRule& alternative) { return alternative.Check(eventLib); });
}

bool ComposedRule::operator==(const ComposedRule& other) const {
    const std::string mine = Name.value_or(std::string());
    const std::string theirs = other.Name.value_or(std::string());
    // A missing name and an empty one are treated alike: such rules equal only each other.
    if (mine.empty() || theirs.empty()) return mine.empty() && theirs.empty();
    return EqualIgnoringCase(mine, theirs);
}

bool ComposedRule::Equals(const std::optional<ComposedRule>& left, const std::optional<ComposedRule>& right) {
    if (!left || !right) return !left && !right;
    return *left == *right;
}

}  // namespace Tarrow::CustomEvents
