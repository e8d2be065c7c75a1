/*
 * Fills the two platform records from files in one folder. Each load stands alone, so a failure in
 * one does not stop the other.
 */
#include "Tarrow/Configuration/AppDeclinationManager.h"

#include "Tarrow/Configuration/ConfigurationLoader.h"
#include "Tarrow/Configuration/ConfigurationRecordContracts.h"

namespace Tarrow {

void AppDeclinationManager::LoadRecords(const std::string& configFolder) {
    ConfigurationLoader::LoadInto(Platform::Files::Join(configFolder, kAndroidFile), Android);
    ConfigurationLoader::LoadInto(Platform::Files::Join(configFolder, kIosFile), IOS);
}

}  // namespace Tarrow
