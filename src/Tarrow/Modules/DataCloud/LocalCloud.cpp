#include "Tarrow/Modules/DataCloud/LocalCloud.h"

#include <algorithm>

#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Modules/DataCloud/CloudCacheStore.h"

namespace Tarrow::Modules::DataCloud {

void LocalCloud::Initialize() {
    cache = CloudCacheStore::Load<CachedData>(CacheSaveKey);
}

void LocalCloud::SetData(const std::string& key, const std::string& data) {
    DataCacheLite::SaveString(key, data);
    if (std::ranges::find(cache.Ids, key) != cache.Ids.end()) return;
    cache.Ids.push_back(key);
    CloudCacheStore::Save(CacheSaveKey, cache);
}

std::optional<std::string> LocalCloud::GetData(const std::string& key) const {
    return DataCacheLite::LoadString(key);
}

void LocalCloud::RemoveData(const std::string& key) {
    DataCacheLite::RemoveData(key);
    std::erase(cache.Ids, key);
    CloudCacheStore::Save(CacheSaveKey, cache);
}

}  // namespace Tarrow::Modules::DataCloud
