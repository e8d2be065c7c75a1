#pragma once
// Installed apps as the library and the game ask: forwards to the implementation the factory makes on
// first use, kept for the process.

#include <memory>
#include <string>

#include "Tarrow/Modules/DeviceApps/IDeviceApps.h"

namespace Tarrow::Modules::DeviceApps {

class DeviceApps {
public:
    static bool IsInstalled(const std::string& appId) { return Impl().IsInstalled(appId); }
    static void OpenInNativeStore(const std::string& appId) { Impl().OpenInNativeStore(appId); }
    static bool Run(const std::string& appId) { return Impl().Run(appId); }
    static bool IsFacebookMessengerInstalled() { return Impl().IsFacebookMessengerInstalled(); }
    static bool IsWhatsappInstalled() { return Impl().IsWhatsappInstalled(); }

    static IDeviceApps& Impl();
    // Tests that switch the running platform make the next use pick again.
    static void ResetForTests() { impl_.reset(); }

private:
    static inline std::shared_ptr<IDeviceApps> impl_;
};

}  // namespace Tarrow::Modules::DeviceApps
