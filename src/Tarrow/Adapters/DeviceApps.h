#pragma once
// Which messenger apps the device has, read from the device profile's installed packages.
#include <string_view>

namespace Tarrow {

class DeviceApps {
public:
    static constexpr std::string_view MessengerPackage = "com.facebook.orca";
    static constexpr std::string_view WhatsappPackage = "com.whatsapp";

    static bool IsFacebookMessengerInstalled();
    static bool IsWhatsappInstalled();
    static bool IsInstalled(std::string_view package);
};

}  // namespace Tarrow
