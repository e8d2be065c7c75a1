#pragma once
// What the editor's plug-in installer last installed; build-time only, nothing reads it at run time.

#include <cstdint>
#include <string>
#include <vector>

namespace Tarrow {

struct PluginsInstallConfig {
    std::int32_t Version = 0;
    std::vector<std::string> InstalledFiles;
    std::vector<std::string> InstalledPackages;
};

}  // namespace Tarrow
