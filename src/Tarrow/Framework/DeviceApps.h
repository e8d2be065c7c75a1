#pragma once
// Whether another app is installed, by its store id (a package name on Android). Until the package-manager
// bridge exists the answer comes from the installed packages of the device profile.

#include <algorithm>
#include <string_view>

#include "Tarrow/Framework/CurrentDevice.h"

namespace Tarrow {

class DeviceApps {
public:
    static bool IsInstalled(std::string_view appId) {
        const auto packages = CurrentDevice::Get().InstalledPackages;
        return std::find(packages.begin(), packages.end(), appId) != packages.end();
    }
};

}  // namespace Tarrow
