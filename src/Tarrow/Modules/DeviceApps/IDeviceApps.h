#pragma once
// Installed-app queries, app launch and store pages, by store id (a package name on Android, a URL
// scheme on iOS).

#include <string>

namespace Tarrow::Modules::DeviceApps {

class IDeviceApps {
public:
    virtual ~IDeviceApps() = default;
    virtual bool IsInstalled(const std::string& appId) = 0;
    virtual void OpenInNativeStore(const std::string& appId) = 0;
    // True when the app was launched.
    virtual bool Run(const std::string& appId) = 0;
    virtual bool IsFacebookMessengerInstalled() = 0;
    virtual bool IsWhatsappInstalled() = 0;
};

}  // namespace Tarrow::Modules::DeviceApps
