#pragma once
// Picks the installed-apps service of the running platform.

#include <memory>

#include "Tarrow/Modules/DeviceApps/IDeviceApps.h"

namespace Tarrow::Modules::DeviceApps {

class DeviceAppsFactory {
public:
    static std::shared_ptr<IDeviceApps> Create();
};

}  // namespace Tarrow::Modules::DeviceApps
