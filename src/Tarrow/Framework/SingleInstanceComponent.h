#pragma once
// What the two single-component bases share: the slot of the one instance and the destruction rule.
// When the registered instance is destroyed, OnDestruction runs and the slot empties, also when
// OnDestruction fails (the failure then goes on to the engine, which logs it).

#include "Tarrow/Framework/InstanceSlot.h"
#include "engine/Component.h"

namespace Tarrow {

template <class T>
class SingleInstanceComponent : public Engine::Component {
protected:
    void OnDestroy() override {
        if (Slot().Holds(static_cast<const T*>(this))) Slot().ClearAfter([this] { OnDestruction(); });
    }

    virtual void OnAwake() {}
    virtual void OnDestruction() {}

    // In a function so the slot is made only once T is complete.
    static InstanceSlot<T>& Slot() {
        static InstanceSlot<T> slot;
        return slot;
    }
};

}  // namespace Tarrow
