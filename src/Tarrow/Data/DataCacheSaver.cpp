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
    if (!world) return;
    auto& object = world->CreateObject(kObjectName);
    world->Hide(object);
    Slot().Set(&object.AddComponent<DataCacheSaver>());
}

void DataCacheSaver::OnApplicationFocus(bool focused) {
    if (!focused) DataCache::Storage().Save();
}

void DataCacheSaver::OnApplicationQuit() {
    DataCache::Storage().Save();
}

}  // namespace Tarrow
