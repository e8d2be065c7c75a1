#pragma once
// Installed apps, app launch and store pages through the static methods of the maker's package-manager
// plug-in, the activity first. The answers come back as the Java side gives them.

#include <string>

namespace Tarrow::Modules::NativePlugins::Android {

class PackageManager {
public:
    static bool IsAppInstalled(const std::string& bundleId);
    static bool LaunchApp(const std::string& bundleId);
    static void LaunchStoreForApp(const std::string& bundleId);
};

}  // namespace Tarrow::Modules::NativePlugins::Android
