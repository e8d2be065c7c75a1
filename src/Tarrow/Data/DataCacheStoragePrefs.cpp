/*
 * Passes DataCache's storage calls on to the preference store registered with the service locator,
 * which is looked up again on every call. With no store registered, each call logs an error,
 * writes are dropped and reads give empty text, 0 or false.
 */
#include "Tarrow/Data/DataCacheStoragePrefs.h"

#include <charconv>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "platform/PreferenceStore.h"

namespace Tarrow {

// The pointer is borrowed from the locator; callers use it at once and do not keep it.
Platform::PreferenceStore* DataCacheStoragePrefs::Store() {
    auto* store = ServiceLocator<Platform::PreferenceStore>::Instance().get();
    if (!store) Debug::LogError("DataCache: no preference store is registered; nothing is read or kept");
    return store;
}

void DataCacheStoragePrefs::SetString(std::string_view key, std::string_view value) {
    if (auto* store = Store()) store->SetString(key, value);
}

std::string DataCacheStoragePrefs::GetString(std::string_view key) const {
    auto* store = Store();
    return store ? store->GetString(key) : std::string();
}

void DataCacheStoragePrefs::SetInt(std::string_view key, std::int32_t value) {
    if (auto* store = Store()) store->SetInt(key, value);
}

std::int32_t DataCacheStoragePrefs::GetInt(std::string_view key) const {
    auto* store = Store();
    return store ? store->GetInt(key) : 0;
}

void DataCacheStoragePrefs::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

std::int64_t DataCacheStoragePrefs::GetLong(std::string_view key) const {
    const std::string text = GetString(key);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number: "42" gives 42, while a missing entry, "42x" or an
    // out-of-range value gives 0, which a caller cannot tell from a stored 0.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

bool DataCacheStoragePrefs::HasKey(std::string_view key) const {
    auto* store = Store();
    return store && store->HasKey(key);
}

void DataCacheStoragePrefs::DeleteKey(std::string_view key) {
    if (auto* store = Store()) store->DeleteKey(key);
}

void DataCacheStoragePrefs::Save() {
    if (auto* store = Store()) store->Save();
}

}  // namespace Tarrow
