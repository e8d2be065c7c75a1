#pragma once
// The iOS package manager's entry points: in this build nothing is installed and nothing opens.

#include <string>

namespace Tarrow::Modules::NativePlugins::iOS {

class PackageManager {
public:
    static bool IsAppInstalled(const std::string&) { return false; }
    static void LaunchApp(const std::string&) {}
    static void LaunchStoreForApp(const std::string&) {}
};

}  // namespace Tarrow::Modules::NativePlugins::iOS
