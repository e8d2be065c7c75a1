#pragma once
// Launches an app when it is installed, else opens its store page.

#include <string>

#include "Tarrow/Modules/DeviceApps/IDeviceApps.h"

namespace Tarrow::Modules::DeviceApps {

class DeviceAppsHelper {
public:
    static void OpenInStoreOrRun(IDeviceApps& deviceApps, const std::string& appId) {
        if (deviceApps.IsInstalled(appId))
            deviceApps.Run(appId);
        else
            deviceApps.OpenInNativeStore(appId);
    }
};

}  // namespace Tarrow::Modules::DeviceApps
