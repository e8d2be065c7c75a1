#pragma once
// One installed component of the library and its version, as the build lists them in the text resource
// "DependencyManager/PackageDetails": a JSON array of {"name", "version"}.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::DebugMenu {

struct PackageDetails {
    static constexpr std::string_view ResourcePath = "DependencyManager/PackageDetails";

    std::string name;
    std::string version;

    // The list in the resource's form, indented.
    static std::string GetJsonString(const std::vector<PackageDetails>& list);
    // None, with the parse error logged, for text that is not a JSON array of packages.
    static std::optional<std::vector<PackageDetails>> Parse(std::string_view text);
};

}  // namespace Tarrow::DebugMenu

template <>
struct Tarrow::JsonContract<Tarrow::DebugMenu::PackageDetails> {
    using S = Tarrow::DebugMenu::PackageDetails;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("name", &S::name), JsonField("version", &S::version));
    }
};
