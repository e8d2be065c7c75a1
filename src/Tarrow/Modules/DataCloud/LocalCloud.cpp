/*
 * Stores each record under its own key and keeps a separate list of those keys, from which
 * GetAllIds answers. Initialize must load that list before the first write, or saving it would
 * overwrite the stored one.
 */
#include "Tarrow/Modules/DataCloud/LocalCloud.h"

#include <algorithm>
#include <stdexcept>

#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/DataCloud/CloudCacheStore.h"

namespace Tarrow::Modules::DataCloud {

void LocalCloud::Initialize() {
    cache = CloudCacheStore::Load<CachedData>(CacheSaveKey);
}

void LocalCloud::SetData(const std::string& key, const std::string& data) {
    DataCacheLite::SaveString(key, data);
    // Overwriting a known key leaves the list as it is, so it is neither duplicated nor saved
    // again.
    if (std::ranges::find(cache.Ids, key) != cache.Ids.end()) return;
    cache.Ids.push_back(key);
    CloudCacheStore::Save(CacheSaveKey, cache);
}

std::optional<std::string> LocalCloud::GetData(const std::string& key) const {
    try {
        // Only a decoding failure is turned into an empty result; other exceptions reach the
        // caller.
        return DataCacheLite::LoadString(key);
    } catch (const std::invalid_argument& error) {
        // A stored text that is not Base64 reads as no record; it stays in the store as it is.
        Debug::LogError("DataCloud: the device record " + key + " does not decode (" + error.what() + "); it is not used");
        return std::nullopt;
    }
}

void LocalCloud::RemoveData(const std::string& key) {
    DataCacheLite::RemoveData(key);
    std::erase(cache.Ids, key);
    CloudCacheStore::Save(CacheSaveKey, cache);
}

}  // namespace Tarrow::Modules::DataCloud
