#pragma once
// Short forms for looking texts up and replacing named parts in them.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvin::Localization::Helpers {

class LocalizationStringHelper {
public:
    // One replacement: the old text and the new one (none skips the pair).
    using Param = std::pair<std::string, std::optional<std::string>>;

    static std::string L(const std::string& tag);
    static std::optional<std::string> L(const std::string& tag, const std::vector<Param>& replace);
    static std::optional<std::string> Apply(std::optional<std::string> text,
                                            const std::optional<std::vector<Param>>& replace);
    // Every occurrence, ignoring case (ordinal); the source unchanged when any argument is none.
    static std::optional<std::string> ReplaceIgnoreCase(const std::optional<std::string>& source,
                                                        const std::optional<std::string>& a,
                                                        const std::optional<std::string>& b);
    // Every occurrence, exact or ignoring case, left to right and never inside a new text already put in;
    // an empty old text changes nothing.
    static std::string ReplaceAll(std::string text, std::string_view oldString, std::string_view newString,
                                  bool ignoreCase);
    // Only the first occurrence, exact or ignoring case.
    static std::string Replace(const std::string& source, std::string_view oldString,
                               std::string_view newString, bool ignoreCase);
};

}  // namespace Quorvin::Localization::Helpers
