/*
 * Loads the settings record from the keyed data cache, or starts a new one, and writes it back.
 * Load returns as soon as a stored record is read; otherwise it goes on to defaults, an import and
 * a first save.
 */
#include "game/record/Settings.h"

#include "Tarrow/Data/DataCache.h"
#include "game/record/StoredRecordBackup.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "game/record/IRecordImporters.h"

namespace Hearts {

void Settings::Load() {
    if (Tarrow::DataCache::HasData(PlayerPrefsKey)) {
        try {
            if (auto stored = Tarrow::DataCache::LoadData<SettingsData>(PlayerPrefsKey)) {
                data = *stored;
                return;
            }
        } catch (const std::exception& error) {
            // Has to come before the Save below, which writes over the same key.
            StoredRecordBackup::LogReplaced(PlayerPrefsKey, error.what());
            StoredRecordBackup::KeepAside(PlayerPrefsKey);
        }
    }
    data = SettingsData();
    // Runs before Save, so that imported values are part of the first write.
    TryMigrateData();
    Save();
}

void Settings::TryMigrateData(bool androidBuild) {
    if (androidBuild) return;
    const auto& importers = Tarrow::ServiceLocator<IRecordImporters>::Instance();
    if (!importers) return;
    SettingsMigrator = importers->ForSettings(data);
    if (SettingsMigrator->HasData()) SettingsMigrator->Migrate(false, false);
}

void Settings::Save() {
    Tarrow::DataCache::SaveData(PlayerPrefsKey, data);
}

void Settings::SaveNow() {
    auto* settings = Instance();
    if (!settings) return;
    settings->Save();
    // SaveData alone is not the flush; this call is.
    Tarrow::DataCache::Storage().Save();
}

std::string Settings::GetDataJson() const {
    return Tarrow::DataCache::Serialize(data, true);
}

}  // namespace Hearts
