#pragma once
// The alternate app icons of iOS. This is the Android build: the names are empty, alternate icons are
// not supported and the setters do nothing; only the "Native Utils" debug page calls it.

#include <string>
#include <string_view>

namespace Tarrow {

class AlternateIosAppIconManager {
public:
    static std::string AppIconName() { return {}; }
    static bool SupportsAlternateIcons() { return false; }
    static std::string AlternateIconName() { return {}; }
    static void SetAlternateIconName(std::string_view /*iconName*/) {}
    static void ResetToDefaultIcon() {}
};

}  // namespace Tarrow
