#pragma once
// A scene component that exists once. The first one registers itself when it is created; a later one
// destroys its own scene object (a subclass's own creation code still runs for it, its OnAwake does not).
// Subclasses that extend Awake call SingletonComponent<T>::Awake first.

#include "Tarrow/Utilities/ScopeExit.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/World.h"

namespace Tarrow {

template <class T>
class SingletonComponent : public Engine::Component {
public:
    // The registered instance; none before the first one and after it is destroyed.
    static T* Instance() { return InstanceHandle().Get(); }

    // Detach the object and let it survive scene changes (set when the scene is built).
    bool DontDestroyOnSceneLoad = false;

protected:
    void Awake() override {
        if (Instance()) {
            GetWorld().Destroy(Owner());
            return;
        }
        InstanceHandle() = static_cast<T*>(this);
        registered_ = this;
        if (DontDestroyOnSceneLoad) {
            if (Owner().Parent()) Owner().SetParent(nullptr);
            GetWorld().DontDestroyOnLoad(Owner());
        }
        OnAwake();
    }

    void OnDestroy() override {
        if (registered_ != this) return;
        // Unregistered even when OnDestruction fails; the failure goes on to the engine.
        ScopeExit clear([] {
            InstanceHandle().Reset();
            registered_ = nullptr;
        });
        OnDestruction();
    }

    virtual void OnAwake() {}
    virtual void OnDestruction() {}

private:
    // In a function so the handle is made only once T is complete.
    static Engine::Handle<T>& InstanceHandle() {
        static Engine::Handle<T> handle;
        return handle;
    }
    // Identity of the registered component, still comparable while it is being destroyed.
    static inline const SingletonComponent* registered_ = nullptr;
};

}  // namespace Tarrow
