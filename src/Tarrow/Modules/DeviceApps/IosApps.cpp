/*
 * Forwards scheme queries, launches and store pages to PackageManager, and stops empty ids before
 * they reach it.
 */
#include "Tarrow/Modules/DeviceApps/IosApps.h"

#include "Tarrow/Modules/NativePlugins/iOS/PackageManager.h"

namespace Tarrow::Modules::DeviceApps {

using NativePlugins::iOS::PackageManager;

bool IosApps::IsExternalAppInstalled(const std::string& appId) {
    return !appId.empty() && PackageManager::IsAppInstalled(appId);
}

void IosApps::OpenInNativeStore(const std::string& appId) {
    if (!appId.empty()) PackageManager::LaunchStoreForApp(appId);
}

bool IosApps::Run(const std::string& appId) {
    // An empty id ends here too. LaunchApp's outcome is not read, so true means installed and
    // launch requested.
    if (!IsExternalAppInstalled(appId)) return false;
    PackageManager::LaunchApp(appId);
    return true;
}

}  // namespace Tarrow::Modules::DeviceApps
