/*
 * Looks up the installation date in the custom-events record and turns every failure to load it
 * into a plain false. InfoProvider takes false to mean that no earlier installation is known.
 */
#include "Tarrow/Modules/InstallationInfo/FirstInstallationTimeMigrator.h"

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"

namespace Tarrow::Modules::InstallationInfo {

bool FirstInstallationTimeMigrator::MigrateInstallationTime(DateTime& installationTime) {
    using CustomEvents::CustomEventLib;
    // Set before the first return, so the caller's value is overwritten even when no record
    // exists.
    installationTime = DateTime{};
    if (!DataCache::HasData(CustomEventLib::DataId)) return false;
    try {
        // Read as it stands: repairing the record is the custom-events module's own start-up.
        const auto record = DataCache::LoadData<CustomEvents::Data>(CustomEventLib::DataId);
        if (!record) return false;
        installationTime = record->InstalationDate;
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("InstallationInfo: the custom-events record does not read (") + e.what() +
                        "), so it gives no installation date");
        return false;
    }
}

}  // namespace Tarrow::Modules::InstallationInfo
