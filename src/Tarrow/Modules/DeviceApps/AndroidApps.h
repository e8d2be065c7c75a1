#pragma once
// Installed apps through the maker's package-manager plug-in, each call made at once on the caller's
// thread. An empty id is never launched or looked up in the store.

#include "Tarrow/Modules/DeviceApps/IDeviceApps.h"

namespace Tarrow::Modules::DeviceApps {

class AndroidApps final : public IDeviceApps {
public:
    static constexpr const char* MessengerBundleId = "com.facebook.orca";
    static constexpr const char* WhatsAppBundleId = "com.whatsapp";

    bool IsInstalled(const std::string& appId) override;
    void OpenInNativeStore(const std::string& appId) override;
    bool Run(const std::string& appId) override;
    bool IsFacebookMessengerInstalled() override;
    bool IsWhatsappInstalled() override;
};

}  // namespace Tarrow::Modules::DeviceApps
