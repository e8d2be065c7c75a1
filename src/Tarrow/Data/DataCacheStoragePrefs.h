#pragma once
// DataCache over the preference store registered in ServiceLocator<Platform::PreferenceStore>, looked
// up on every call so that the store set up at start (or a test's fresh one) is always the one used.
// Longs are kept as decimal text.

#include "Tarrow/Data/IDataCacheStorage.h"

namespace Platform {
class PreferenceStore;
}

namespace Tarrow {

class DataCacheStoragePrefs : public IDataCacheStorage {
public:
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::int32_t GetInt(std::string_view key) const override;
    void SetLong(std::string_view key, std::int64_t value) override;
    std::int64_t GetLong(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void Save() override;

    // The registered store; none (logged) when start-up has not registered one.
    static Platform::PreferenceStore* Store();
};

}  // namespace Tarrow
