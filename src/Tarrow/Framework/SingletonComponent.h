#pragma once
// A scene component that exists once. The first one registers itself when it is created; a later one
// destroys its own scene object (a subclass's own creation code still runs for it, its OnAwake does not).
// Subclasses that extend Awake call SingletonComponent<T>::Awake first.

#include "Tarrow/Framework/InstanceSlot.h"
#include "engine/Component.h"
#include "engine/World.h"

namespace Tarrow {

template <class T>
class SingletonComponent : public Engine::Component {
public:
    // The registered instance; none before the first one and after it is destroyed.
    static T* Instance() { return Slot().Get(); }

    // Detach the object and let it survive scene changes (set when the scene is built).
    bool DontDestroyOnSceneLoad = false;

protected:
    void Awake() override {
        if (Instance()) {
            GetWorld().Destroy(Owner());
            return;
        }
        Slot().Set(static_cast<T*>(this));
        if (DontDestroyOnSceneLoad) {
            if (Owner().Parent()) Owner().SetParent(nullptr);
            GetWorld().DontDestroyOnLoad(Owner());
        }
        OnAwake();
    }

    void OnDestroy() override {
        // Unregistered even when OnDestruction fails; the failure goes on to the engine.
        if (Slot().Holds(static_cast<const T*>(this))) Slot().ClearAfter([this] { OnDestruction(); });
    }

    virtual void OnAwake() {}
    virtual void OnDestruction() {}

private:
    // In a function so the slot is made only once T is complete.
    static InstanceSlot<T>& Slot() {
        static InstanceSlot<T> slot;
        return slot;
    }
};

}  // namespace Tarrow
