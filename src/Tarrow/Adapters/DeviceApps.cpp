/*
 * Both named checks go through IsInstalled, which searches the device's package list anew on each
 * call for an exact, case-sensitive match and keeps no answer.
 */
#include "Tarrow/Adapters/DeviceApps.h"

#include <algorithm>

#include "Tarrow/Native/Native.h"

namespace Tarrow {

bool DeviceApps::IsFacebookMessengerInstalled() {
    return IsInstalled(MessengerPackage);
}

bool DeviceApps::IsWhatsappInstalled() {
    return IsInstalled(WhatsappPackage);
}

bool DeviceApps::IsInstalled(std::string_view package) {
    const auto packages = Native::Device().InstalledPackages;
    return std::find(packages.begin(), packages.end(), package) != packages.end();
}

}  // namespace Tarrow
