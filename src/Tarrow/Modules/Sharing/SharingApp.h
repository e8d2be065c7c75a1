#pragma once
// The messengers a share can go to directly; the configuration's lists name them as text.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarrow::Modules::Sharing {

enum class SharingApp : std::int32_t {
    facebook = 0,  // Facebook Messenger, "com.facebook.orca"
    whatsapp = 1,  // "com.whatsapp"
};

class SharingAppNames {
public:
    // Exact, case-sensitive names, and the numbers 0 and 1; anything else is none.
    static std::optional<SharingApp> Parse(std::string_view text) {
        if (text == "facebook" || text == "0") return SharingApp::facebook;
        if (text == "whatsapp" || text == "1") return SharingApp::whatsapp;
        return std::nullopt;
    }
    static std::string_view Name(SharingApp app) { return app == SharingApp::facebook ? "facebook" : "whatsapp"; }
};

}  // namespace Tarrow::Modules::Sharing
