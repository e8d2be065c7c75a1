#pragma once
// How native iOS answers reach the facade: a list comes across as one text, its parts separated by ";".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarrow {

class NativeIosBridge {
public:
    static constexpr char Separator = ';';

    // None or empty: no parts. Otherwise the parts between separators, empty ones kept.
    static std::vector<std::string> UnpackStringArray(const std::optional<std::string_view>& packed);
};

}  // namespace Tarrow
