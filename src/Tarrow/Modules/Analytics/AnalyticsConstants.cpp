/*
 * Resolves the two settings that depend on the running device: its identifier and the legacy
 * record's path.
 */
#include "AnalyticsConstants.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Native/Native.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"

namespace Tarrow::AnalyticsSystem {

std::string Config::DefaultUserId() {
    return Native::Device().DeviceUniqueId;
}

std::string Config::DataSavingPath() {
    const auto& folders = ServiceLocator<Platform::DataFolders>::Instance();
    // Without a registered data folder service the path is relative to the working directory.
    const std::string root = folders ? folders->DataPath() : std::string(".");
    return Platform::Files::Join(root, DataFileName);
}

}  // namespace Tarrow::AnalyticsSystem
