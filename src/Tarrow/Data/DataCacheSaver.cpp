/*
 * Ties the flushing of DataCache's back end to the world's events. DataCache's text operations
 * call CreateOrIgnore, which adds the component; Awake then subscribes and OnDestroy drops both
 * subscriptions.
 */
#include "Tarrow/Data/DataCacheSaver.h"

#include "Tarrow/Data/DataCache.h"
#include "engine/World.h"

namespace Tarrow {

InstanceSlot<DataCacheSaver>& DataCacheSaver::Slot() {
    static InstanceSlot<DataCacheSaver> slot;
    return slot;
}

void DataCacheSaver::CreateOrIgnore() {
    if (Slot().Get()) return;
    Engine::World* world = Engine::World::Current();
    // The failed attempt is not remembered, so a later call tries again once a world runs.
    if (!world) return;
    auto& object = world->CreateObject(kObjectName);
    world->Hide(object);
    Slot().Set(&object.AddComponent<DataCacheSaver>());
}

void DataCacheSaver::Awake() {
    Engine::World& world = GetWorld();
    stateToken_ = world.AppStateChanged().Subscribe([&world] {
        // The event also fires on changes that need no flush, such as regaining focus while not
        // paused.
        if (!world.HasFocus() || world.IsPaused()) DataCache::Storage().Save();
    });
    quitToken_ = world.Quitting().Subscribe([] { DataCache::Storage().Save(); });
}

void DataCacheSaver::OnDestroy() {
    GetWorld().AppStateChanged().Unsubscribe(stateToken_);
    GetWorld().Quitting().Unsubscribe(quitToken_);
}

}  // namespace Tarrow
