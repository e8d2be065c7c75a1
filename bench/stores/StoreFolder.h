/*
 * Ties a uniquely named folder and the registered preference store to one object's lifetime. A
 * benchmark declares it before it touches DataCache, so that it is destroyed after the locals that
 * follow it.
 */
#pragma once
// A fresh temporary folder with a preference store registered for the keyed stores, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "platform/PreferenceStore.h"

class StoreFolder {
public:
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hearts-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(
            std::make_shared<Platform::PreferenceStore>(path_ + "/prefs.sqlite3"));
    }
    ~StoreFolder() {
        // The cache's storage and the registered store are let go before the folder is deleted,
        // because the database file lies inside it.
        Tarrow::DataCache::SetStorage(nullptr);
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
        std::filesystem::remove_all(path_);
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

private:
    std::string path_;
};
