/*
 * Simulates the service over a fixed list of ids: launches and store visits only write log lines,
 * and Run succeeds only for a listed id.
 */
#include "Tarrow/Modules/DeviceApps/EditorDeviceApps.h"

#include <algorithm>

#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::DeviceApps {

bool EditorDeviceApps::IsInstalled(const std::string& appId) {
    // The whole id has to match, including case.
    return std::find(InstalledIds.begin(), InstalledIds.end(), appId) != InstalledIds.end();
}

void EditorDeviceApps::OpenInNativeStore(const std::string& appId) {
    Debug::Log("*Pretends opening " + appId + " in the store.");
}

bool EditorDeviceApps::Run(const std::string& appId) {
    if (!IsInstalled(appId)) {
        Debug::Log(appId + " is not installed");
        return false;
    }
    Debug::Log("*Pretends that " + appId + " is now running.");
    return true;
}

}  // namespace Tarrow::Modules::DeviceApps
