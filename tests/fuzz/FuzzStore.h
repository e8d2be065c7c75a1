#pragma once
// A headless world on a manual clock with a preference store in a fresh data folder, registered for the
// keyed stores: made once per fuzz process, emptied for each input. Nothing here flushes to the file.

#include <memory>

#include "TempFolder.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"

class FuzzStore {
public:
    static FuzzStore& Fresh() {
        static FuzzStore store;
        store.Prefs().DeleteAll();
        return store;
    }

    Platform::PreferenceStore& Prefs() { return *prefs_; }
    Engine::World& World() { return *world_; }
    const TempFolder& Folder() const { return folder_; }

private:
    FuzzStore() : prefs_(std::make_shared<Platform::PreferenceStore>(folder_ / "prefs.sqlite3")) {
        Platform::MainThreadQueue::Instance().BindMainThread();
        world_ = std::make_unique<Engine::World>(std::make_unique<Engine::ManualClock>());
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(prefs_);
        Tarrow::DataCache::SetStorage(nullptr);
    }

    TempFolder folder_;
    std::shared_ptr<Platform::PreferenceStore> prefs_;
    std::unique_ptr<Engine::World> world_;
};
