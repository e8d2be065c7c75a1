/*
 * Creates the platform implementation on first use and returns that same object afterwards.
 */
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"

#include "Tarrow/Modules/DeviceApps/DeviceAppsFactory.h"

namespace Tarrow::Modules::DeviceApps {

IDeviceApps& DeviceApps::Impl() {
    if (!impl_) impl_ = DeviceAppsFactory::Create();
    return *impl_;
}

}  // namespace Tarrow::Modules::DeviceApps
