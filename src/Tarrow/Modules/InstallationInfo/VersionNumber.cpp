#include "Tarrow/Modules/InstallationInfo/VersionNumber.h"

#include <charconv>
#include <vector>

namespace Tarrow::Modules::InstallationInfo {

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
        int value = 0;
        // Nine digits at most keep a part at 999999999 or below, which fits an int, so from_chars
        // cannot overflow. Signs, spaces and the empty part in "1..2" or "1.2." end here too.
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        std::from_chars(part.data(), part.data() + part.size(), value);
        parts.push_back(value);
        if (parts.size() > 4) return std::nullopt;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2) return std::nullopt;
    parts.resize(4, kMissing);
    return VersionNumber(parts[0], parts[1], parts[2], parts[3]);
}

std::string VersionNumber::ToString() const {
    // Appended part by part: GCC 12 warns falsely on "." + std::to_string(...) in optimised builds.
    std::string text = std::to_string(major_);
    const int parts[] = {minor_, build_, revision_};
    for (int part : parts) {
        if (part == kMissing) break;
        text += '.';
        text += std::to_string(part);
    }
    return text;
}

}  // namespace Tarrow::Modules::InstallationInfo
