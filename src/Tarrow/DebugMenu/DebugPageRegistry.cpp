/*
 * Keeps one program-wide list of page types, filled by the registrars and handed out as a sorted
 * copy.
 */
#include "Tarrow/DebugMenu/DebugPageRegistry.h"

#include <algorithm>
#include <cctype>

namespace Tarrow::DebugMenu {

// The list is built on the first call, so a registrar in another source file can add to it
// whatever the order of static initialization.
std::vector<DebugPageType>& DebugPageRegistry::Types() {
    static std::vector<DebugPageType> types;
    return types;
}

void DebugPageRegistry::Add(DebugPageType type) {
    auto& types = Types();
    // The type decides, not the name: a second entry for the same class is dropped and the first
    // one stays.
    const bool known = std::any_of(types.begin(), types.end(), [&](const auto& t) { return t.Type == type.Type; });
    if (!known) types.push_back(std::move(type));
}

bool DebugPageRegistry::NameLess(std::string_view left, std::string_view right) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const bool folded = std::lexicographical_compare(
        left.begin(), left.end(), right.begin(), right.end(), [&](char a, char b) { return lower(a) < lower(b); });
    if (folded) return true;
    const bool foldedAfter = std::lexicographical_compare(
        right.begin(), right.end(), left.begin(), left.end(), [&](char a, char b) { return lower(a) < lower(b); });
    // Past this line the names match without case and so have equal length, which keeps right[i]
    // in range below. "infoPage" sorts before "InfoPage"; identical names give false both ways.
    if (foldedAfter) return false;
    // Equal but for case: the first difference decides, lower case first.
    for (size_t i = 0; i < left.size(); ++i)
        if (left[i] != right[i]) return std::islower(static_cast<unsigned char>(left[i])) != 0;
    return false;
}

std::vector<DebugPageType> DebugPageRegistry::Sorted() {
    auto types = Types();
    std::stable_sort(types.begin(), types.end(),
                     [](const auto& a, const auto& b) { return NameLess(a.ShortName, b.ShortName); });
    return types;
}

}  // namespace Tarrow::DebugMenu
