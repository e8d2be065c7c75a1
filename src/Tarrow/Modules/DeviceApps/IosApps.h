#pragma once
// Installed apps by URL scheme through the iOS package manager, which in this build answers that
// nothing is installed.

#include "Tarrow/Modules/DeviceApps/IDeviceApps.h"

namespace Tarrow::Modules::DeviceApps {

class IosApps final : public IDeviceApps {
public:
    static constexpr const char* MessengerScheme = "fb-messenger";
    static constexpr const char* WhatsAppScheme = "whatsapp";

    bool IsInstalled(const std::string& appId) override { return IsExternalAppInstalled(appId); }
    bool IsExternalAppInstalled(const std::string& appId);
    void OpenInNativeStore(const std::string& appId) override;
    bool Run(const std::string& appId) override;
    bool IsFacebookMessengerInstalled() override { return IsExternalAppInstalled(MessengerScheme); }
    bool IsWhatsappInstalled() override { return IsExternalAppInstalled(WhatsAppScheme); }
};

}  // namespace Tarrow::Modules::DeviceApps
