#pragma once
// Composite formatting of localized texts: "{0}", "{1}" ... take the parameters, "{{" and "}}" stand
// for braces. Anything else with a brace, or an index beyond the parameters, fails.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvin::Localization::Core {

class LocalizationFormat {
public:
    // None when the format fails.
    static std::optional<std::string> Format(std::string_view format,
                                             const std::vector<std::string>& parameters);
};

}  // namespace Quorvin::Localization::Core
