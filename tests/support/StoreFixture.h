#pragma once
// A world on a manual clock with a fresh data folder and its preference store registered for the keyed
// stores. Restart() drops the store without flushing (as a crash would) and opens the file again.

#include <memory>

#include "TempFolder.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "WorldFixture.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"
#include "platform/PreferenceStore.h"

class StoreFixture : public WorldFixture {
protected:
    StoreFixture() : folders_(Platform::DataFolders::UnderRoot(root_.Path())) {
        Platform::Files::CreateDirectories(folders_.DataPath());
        Open();
    }
    ~StoreFixture() override {
        Tarrow::DataCache::SetStorage(nullptr);
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
    }

    void Open() {
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(
            std::make_shared<Platform::PreferenceStore>(folders_.PreferencesPath()));
    }
    void Restart() { Open(); }
    Platform::PreferenceStore& Prefs() {
        return *Tarrow::ServiceLocator<Platform::PreferenceStore>::Instance();
    }

    TempFolder root_;
    Platform::DataFolders folders_;
};
