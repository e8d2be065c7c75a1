#pragma once
// Reads and writes the clouds' own records in the light store. A stored text that cannot be read is
// logged, copied unchanged under "<key>_corrupt" and replaced by an empty record, so a damaged cache
// never stops the module and nothing the user had is thrown away.
#include <optional>
#include <string>

#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Data/DataCacheStoragePrefs.h"
#include "Tarrow/Logging/Debug.h"
#include "platform/PreferenceStore.h"

namespace Tarrow::Modules::DataCloud {

class CloudCacheStore {
public:
    template <class T>
    static T Load(const std::string& key) {
        try {
            if (auto stored = DataCacheLite::LoadData<T>(key)) return *stored;
            return T{};
        } catch (const std::exception& error) {
            Debug::LogError("Unreadable \"" + key + "\", kept as \"" + key + "_corrupt\": " + error.what());
            SetAside(key);
            return T{};
        }
    }

    template <class T>
    static void Save(const std::string& key, const T& value) {
        DataCacheLite::SaveData(key, value);
    }

private:
    static void SetAside(const std::string& key) {
        auto* store = DataCacheStoragePrefs::Store();
        if (!store || !store->HasKey(key)) return;
        store->SetString(key + "_corrupt", store->GetString(key));
        store->Save();
    }
};

}  // namespace Tarrow::Modules::DataCloud
