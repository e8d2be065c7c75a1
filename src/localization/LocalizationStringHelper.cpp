/*
 * Looks texts up through the controller and replaces parts of them. The lookup with replacements
 * passes the found text to Apply, which runs each pair through ReplaceIgnoreCase and so
 * ReplaceAll. ReplaceAll and Replace share one search function, which treats case as the caller
 * asks.
 */
#include "localization/LocalizationStringHelper.h"

#include <algorithm>
#include <cctype>

#include "localization/LocalizationController.h"

namespace Quorvin::Localization::Helpers {

namespace {

// Callers must not pass an empty needle, which would match at once; both replace methods rule it
// out first.
std::size_t Find(std::string_view text, std::string_view needle, std::size_t from, bool ignoreCase) {
    if (!ignoreCase) return text.find(needle, from);
    // The casts are needed because tolower is undefined for negative char values. Comparison goes
    // byte by byte, so letters that take several bytes in UTF-8 are not folded as letters.
    auto equal = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    // A start past the end would form an invalid iterator; the exact search above handles that
    // case itself.
    if (from > text.size()) return std::string_view::npos;
    auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), needle.begin(),
                             needle.end(), equal);
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

}  // namespace

std::string LocalizationStringHelper::L(const std::string& tag) {
    return Core::LocalizationController::Get(tag);
}

std::optional<std::string> LocalizationStringHelper::L(const std::string& tag,
                                                       const std::vector<Param>& replace) {
    return Apply(Core::LocalizationController::Get(tag), replace);
}

std::optional<std::string> LocalizationStringHelper::Apply(std::optional<std::string> text,
                                                           const std::optional<std::vector<Param>>& replace) {
    if (!replace || !text) return text;
    // Pairs apply in order, each to the result of the last: ("a", "b") then ("b", "c") turns "a"
    // into "c".
    for (const auto& [oldText, newText] : *replace)
        if (!oldText.empty() && newText) text = ReplaceIgnoreCase(text, oldText, newText);
    return text;
}

std::optional<std::string> LocalizationStringHelper::ReplaceIgnoreCase(
    const std::optional<std::string>& source, const std::optional<std::string>& a,
    const std::optional<std::string>& b) {
    if (!source || !a || !b) return source;
    return ReplaceAll(*source, *a, *b, true);
}

std::string LocalizationStringHelper::ReplaceAll(std::string text, std::string_view oldString,
                                                 std::string_view newString, bool ignoreCase) {
    if (oldString.empty()) return text;
    std::size_t at = Find(text, oldString, 0, ignoreCase);
    // Without a match the text goes back as it came, with no second string built.
    if (at == std::string::npos) return text;
    // Built anew rather than replaced in place, which moves the rest of the text at every match.
    std::string replaced;
    std::size_t from = 0;
    // The search runs on the unchanged source and resumes after each match. For "aXbX" with "X" to
    // "XY", matches at 1 and 3 give "aXY", then "aXYbXY"; the inserted "X" is never seen.
    for (; at != std::string::npos; at = Find(text, oldString, from, ignoreCase)) {
        replaced.append(text, from, at - from);
        replaced += newString;
        from = at + oldString.size();
    }
    // Adds what follows the last match, possibly nothing.
    replaced.append(text, from);
    return replaced;
}

std::string LocalizationStringHelper::Replace(const std::string& source, std::string_view oldString,
                                              std::string_view newString, bool ignoreCase) {
    // An empty old text counts as not found, so the source is returned unchanged.
    const std::size_t at = oldString.empty() ? std::string::npos : Find(source, oldString, 0, ignoreCase);
    if (at == std::string::npos) return source;
    std::string text = source;
    text.replace(at, oldString.size(), newString);
    return text;
}

}  // namespace Quorvin::Localization::Helpers
