/*
 * Tests the platform at run time, Android first and then iOS, and makes a new service on each
 * call; other platforms get the dummy, so callers need no null check.
 */
#include "Tarrow/Modules/DeviceApps/DeviceAppsFactory.h"

#include "Tarrow/Modules/DeviceApps/AndroidApps.h"
#include "Tarrow/Modules/DeviceApps/DummyDeviceApps.h"
#include "Tarrow/Modules/DeviceApps/IosApps.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::DeviceApps {

std::shared_ptr<IDeviceApps> DeviceAppsFactory::Create() {
    if (Native::IsRunOnAndroid()) return std::make_shared<AndroidApps>();
    if (Native::IsRunOnIos()) return std::make_shared<IosApps>();
    return std::make_shared<DummyDeviceApps>();
}

}  // namespace Tarrow::Modules::DeviceApps
