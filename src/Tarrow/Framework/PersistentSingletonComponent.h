#pragma once
// A component found or created on first use that survives scene changes. OnAwake runs when Instance
// first finds or creates it, not when the engine creates the component. Once the app is quitting no new
// instance is made.

#include <memory>
#include <string>

#include "Tarrow/Framework/SingleInstanceComponent.h"
#include "engine/TypeName.h"
#include "engine/World.h"

namespace Tarrow {

template <class T>
class PersistentSingletonComponent : public SingleInstanceComponent<T> {
    using Base = SingleInstanceComponent<T>;
    using Base::Slot;

public:
    static T* Instance() {
        if (T* stored = Slot().Get()) return stored;
        Engine::World* world = Engine::World::Current();
        if (!world || world->HasQuit() || QuitMarkerOf(*world).Quitting) return nullptr;
        T* instance = world->FindObjectOfType<T>();
        if (!instance) {
            auto& object = world->CreateObject(std::string(Engine::TypeName<T>::Full));
            instance = &object.AddComponent<T>();
        }
        Slot().Set(instance);
        world->DontDestroyOnLoad(instance->Owner());
        static_cast<PersistentSingletonComponent&>(*instance).OnAwake();
        return instance;
    }

    // The stored instance, without finding or creating one.
    static T* UnsafeInstance() { return Slot().Get(); }
    static void Create() { Instance(); }

protected:
    void Awake() override {
        if (Slot().Get() && !Slot().Holds(static_cast<const T*>(this)))
            this->GetWorld().Destroy(this->Owner());
        QuitMarkerOf(this->GetWorld());
    }

private:
    // Whether the world's quitting notification has come. The world's own quitting listener owns the
    // marker, so it goes with that world and a later world starts afresh.
    struct QuitMarker {
        const Engine::World* World = nullptr;
        bool Quitting = false;
    };
    static const QuitMarker& QuitMarkerOf(Engine::World& world) {
        static std::weak_ptr<QuitMarker> current;
        auto marker = current.lock();
        if (marker && marker->World == &world) return *marker;
        marker = std::make_shared<QuitMarker>(QuitMarker{&world, false});
        world.Quitting().Subscribe([marker] { marker->Quitting = true; });
        current = marker;
        return *marker;
    }
};

}  // namespace Tarrow
