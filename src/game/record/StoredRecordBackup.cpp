/*
 * Copies the raw text of an unreadable record to a second key in the same storage, and logs the
 * replacement.
 */
#include "game/record/StoredRecordBackup.h"

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"

namespace Hearts {

void StoredRecordBackup::KeepAside(std::string_view key) {
    auto& storage = Tarrow::DataCache::Storage();
    // Must run before the default is stored, as it reads what the key holds now; "settings" goes
    // to "settings_corrupt".
    storage.SetString(BackupKey(key), storage.GetString(key));
}

void StoredRecordBackup::LogReplaced(std::string_view key, std::string_view reason) {
    Tarrow::Debug::LogError("The stored record \"" + std::string(key) + "\" cannot be read (" +
                            std::string(reason) + "); kept as \"" + BackupKey(key) +
                            "\" and replaced by a new one");
}

}  // namespace Hearts
