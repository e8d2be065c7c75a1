/*
 * Loads, holds and stores the one counter record of the process. The first Get fills the slot from
 * a readable legacy file, else from the keyed store, else with defaults. Save writes the slot back
 * and only then removes a legacy file the record came from, so the move to the new place completes
 * with the first successful Save.
 */
#include "AnalyticsData.h"

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/Analytics/AnalyticsConstants.h"
#include "platform/Files.h"

namespace Tarrow::AnalyticsSystem {

std::optional<Data>& Data::Slot() {
    // A function-local static is built on the first call, so use during another static's
    // construction is fine.
    static std::optional<Data> instance;
    return instance;
}

bool& Data::LegacyFilePending() {
    static bool pending = false;
    return pending;
}

Data& Data::Get() {
    auto& slot = Slot();
    if (!slot) {
        slot = Load();
        if (!slot) slot = Data{};
    }
    return *slot;
}

void Data::Set(const Data& data) {
    Slot() = data;
}

std::optional<Data> Data::Load() {
    const std::string legacyPath = Config::DataSavingPath();
    try {
        if (Platform::Files::Exists(legacyPath)) {
            const auto text = Platform::Files::ReadText(legacyPath);
            if (!text) {
                Debug::LogError("Analytics data: the legacy file " + legacyPath + " cannot be read; it is left in place");
            } else if (!text->empty()) {
                try {
                    Data data = DataCache::Deserialize<Data>(*text);
                    // Deleted only once the record is safe in its new place.
                    LegacyFilePending() = true;
                    return data;
                } catch (const std::exception& e) {
                    // Read as empty: the stored record decides, so the launches are not counted anew.
                    Debug::LogError("Analytics data: the legacy file " + legacyPath +
                                    " is unreadable and left in place: " + ExceptionText::Full(e));
                }
            }
        }
        // Reached when the legacy file is missing, empty, unreadable or malformed.
        return DataCache::LoadData<Data>(Config::DataPrefsName);
    } catch (const std::exception& e) {
        Debug::LogException(e);
        // Must happen before Get falls back to a new record, because the next Save writes over the
        // stored text.
        KeepAside();
        return std::nullopt;
    }
}

void Data::KeepAside() {
    const std::string key = std::string(Config::DataPrefsName);
    const std::string aside = key + "_corrupt";
    try {
        // As stored, also when it is not even Base64.
        auto& storage = DataCache::Storage();
        // Copies the raw string without deserializing it, since deserializing may be what just
        // failed.
        storage.SetString(aside, storage.GetString(key));
        storage.Save();
        Debug::LogError("Analytics data: the stored record does not read; it is kept as " + aside +
                        " and the counters start again");
    } catch (const std::exception& e) {
        // A failed copy is only logged, so Load still returns and the game starts with a new
        // record.
        Debug::LogException(e);
    }
}

void Data::Save() {
    try {
        DataCache::SaveData(Config::DataPrefsName, Get(), true);
    } catch (const std::exception& e) {
        Debug::LogException(e);
        // Leaves the legacy file and its flag alone, so a later Save can still finish the move.
        return;
    }
    if (LegacyFilePending()) {
        LegacyFilePending() = false;
        if (!Platform::Files::Delete(Config::DataSavingPath()))
            Debug::LogWarning("Analytics data: the legacy file could not be deleted");
    }
}

void Data::ResetForTests() {
    Slot().reset();
    LegacyFilePending() = false;
}

}  // namespace Tarrow::AnalyticsSystem
