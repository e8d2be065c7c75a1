#pragma once
// The maker's package-manager plug-in on the desktop: an app is installed when the device profile lists
// its package; launching answers whether it is installed; a store page is only journalled and logged.

#include <memory>

#include "platform/DeviceProfile.h"

namespace Platform::Android {

class DesktopPackageManager {
public:
    static constexpr const char* ClassName = "com.quorvin.android.nativeplugins.NativePackageManager";

    // `profile` is read at every call.
    static void Register(std::shared_ptr<DeviceProfile> profile);
};

}  // namespace Platform::Android
