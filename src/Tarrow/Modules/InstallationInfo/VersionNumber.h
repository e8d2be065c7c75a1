#pragma once
// An app version of two to four dotted non-negative numbers. Compared part by part, a missing part
// below any present one, so 1.4 < 1.4.0.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarrow::Modules::InstallationInfo {

class VersionNumber {
public:
    static constexpr int kMissing = -1;

    constexpr VersionNumber(int major = 0, int minor = 0, int build = kMissing, int revision = kMissing)
        : major_(major), minor_(minor), build_(build), revision_(revision) {}

    // None unless the text is two to four dot-separated decimal numbers.
    static std::optional<VersionNumber> Parse(std::string_view text);

    int Major() const { return major_; }
    int Minor() const { return minor_; }
    int Build() const { return build_; }
    int Revision() const { return revision_; }

    // The dotted text with as many parts as the version has.
    std::string ToString() const;

    bool operator==(const VersionNumber&) const = default;
    std::strong_ordering operator<=>(const VersionNumber&) const = default;

private:
    int major_;
    int minor_;
    int build_;
    int revision_;
};

}  // namespace Tarrow::Modules::InstallationInfo
