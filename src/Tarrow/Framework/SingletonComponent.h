#pragma once
// A scene component that exists once. The first one registers itself when it is created; a later one
// destroys its own scene object (a subclass's own creation code still runs for it, its OnAwake does not).
// Subclasses that extend Awake call SingletonComponent<T>::Awake first.

#include "Tarrow/Framework/SingleInstanceComponent.h"
#include "engine/World.h"

namespace Tarrow {

template <class T>
class SingletonComponent : public SingleInstanceComponent<T> {
    using Base = SingleInstanceComponent<T>;
    using Base::Slot;

public:
    // The registered instance; none before the first one and after it is destroyed.
    static T* Instance() { return Slot().Get(); }

    // Detach the object and let it survive scene changes (set when the scene is built).
    bool DontDestroyOnSceneLoad = false;

protected:
    void Awake() override {
        if (Instance()) {
            this->GetWorld().Destroy(this->Owner());
            return;
        }
        Slot().Set(static_cast<T*>(this));
        if (DontDestroyOnSceneLoad) {
            if (this->Owner().Parent()) this->Owner().SetParent(nullptr);
            this->GetWorld().DontDestroyOnLoad(this->Owner());
        }
        this->OnAwake();
    }
};

}  // namespace Tarrow
