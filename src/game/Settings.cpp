/*
 * Keeps the settings in memory and mirrors them to the data cache under one key; Load replaces the
 * data with the stored values or, failing that, with defaults.
 */
#include "game/Settings.h"

#include "Tarrow/Data/DataCache.h"
#include "game/StoredRecordBackup.h"

namespace Hearts {

void Settings::Load() {
    if (Tarrow::DataCache::HasData(PlayerPrefsKey)) {
        try {
            if (auto stored = Tarrow::DataCache::LoadData<SettingsData>(PlayerPrefsKey)) {
                data = *stored;
                return;
            }
        } catch (const std::exception& error) {
            StoredRecordBackup::LogReplaced(PlayerPrefsKey, error.what());
            StoredRecordBackup::KeepAside(PlayerPrefsKey);
        }
    }
    // Reached when nothing is stored, nothing is returned or reading raised; the bad record was
    // set aside first because Save overwrites its key.
    data = SettingsData();
    Save();
}

void Settings::Save() {
    Tarrow::DataCache::SaveData(PlayerPrefsKey, data);
}

std::string Settings::GetDataJson() const {
    return Tarrow::DataCache::Serialize(data, true);
}

}  // namespace Hearts
