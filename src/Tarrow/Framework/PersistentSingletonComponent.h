#pragma once
// A component found or created on first use that survives scene changes. OnAwake runs when Instance
// first finds or creates it, not when the engine creates the component. Once the app is quitting no new
// instance is made.

#include <string>

#include "Tarrow/Utilities/ScopeExit.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/TypeName.h"
#include "engine/World.h"

namespace Tarrow {

template <class T>
class PersistentSingletonComponent : public Engine::Component {
public:
    static T* Instance() {
        if (T* stored = StoredHandle().Get()) return stored;
        Engine::World* world = Engine::World::Current();
        if (!world || quittingWorld_ == world) return nullptr;
        T* instance = world->FindObjectOfType<T>();
        if (!instance) {
            auto& object = world->CreateObject(std::string(Engine::TypeName<T>::Full));
            instance = &object.AddComponent<T>();
        }
        StoredHandle() = instance;
        storedIdentity_ = instance;
        world->DontDestroyOnLoad(instance->Owner());
        static_cast<PersistentSingletonComponent&>(*instance).OnAwake();
        return instance;
    }

    // The stored instance, without finding or creating one.
    static T* UnsafeInstance() { return StoredHandle().Get(); }
    static void Create() { Instance(); }

protected:
    void Awake() override {
        if (StoredHandle() && StoredHandle().Get() != this) GetWorld().Destroy(Owner());
        Engine::World* world = &GetWorld();
        quitToken_ = world->Quitting().Subscribe([world] { quittingWorld_ = world; });
    }

    void OnDestroy() override {
        GetWorld().Quitting().Unsubscribe(quitToken_);
        if (storedIdentity_ != this) return;
        ScopeExit clear([] {
            StoredHandle().Reset();
            storedIdentity_ = nullptr;
        });
        OnDestruction();
    }

    virtual void OnAwake() {}
    virtual void OnDestruction() {}

private:
    // In a function so the handle is made only once T is complete.
    static Engine::Handle<T>& StoredHandle() {
        static Engine::Handle<T> handle;
        return handle;
    }
    static inline const PersistentSingletonComponent* storedIdentity_ = nullptr;
    // The world whose quitting notification has come; a later world starts afresh.
    static inline const Engine::World* quittingWorld_ = nullptr;
    int quitToken_ = 0;
};

}  // namespace Tarrow
