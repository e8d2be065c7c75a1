/*
 * Keeps Base64 text in the preference store directly, going past DataCache's replaceable back end.
 * Each operation fetches the store again; when there is none, writes and removals do nothing and
 * reads give empty text or false.
 */
#include "Tarrow/Data/DataCacheLite.h"

#include "Tarrow/Data/DataCacheStoragePrefs.h"
#include "platform/Base64.h"
#include "platform/PreferenceStore.h"

namespace Tarrow {

void DataCacheLite::SaveString(std::string_view id, std::string_view value) {
    if (auto* store = DataCacheStoragePrefs::Store()) {
        store->SetString(id, EncodeBase64(value));
        // Flushed at once, because this path never creates a DataCacheSaver to do it later.
        store->Save();
    }
}

std::string DataCacheLite::LoadString(std::string_view id) {
    auto* store = DataCacheStoragePrefs::Store();
    if (!store || !store->HasKey(id)) return {};
    return DecodeBase64(store->GetString(id));
}

bool DataCacheLite::HasData(std::string_view id) {
    auto* store = DataCacheStoragePrefs::Store();
    return store && store->HasKey(id);
}

void DataCacheLite::RemoveData(std::string_view id) {
    if (auto* store = DataCacheStoragePrefs::Store()) {
        store->DeleteKey(id);
        store->Save();
    }
}

std::string DataCacheLite::EncodeBase64(std::string_view text) {
    return Platform::Base64::Encode(text);
}
std::string DataCacheLite::DecodeBase64(std::string_view text) {
    return Platform::Base64::DecodeToString(text);
}

// The mode differs from that of DataCache's serializer, so read a record back through the class
// that wrote it.
const JsonSerializer& DataCacheLite::Plain() {
    static const JsonSerializer serializer(JsonSerializer::Mode::Plain);
    return serializer;
}

}  // namespace Tarrow
