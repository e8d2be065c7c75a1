#pragma once
// Where a single-instance component keeps its one registered instance: a weak handle, which reads none
// once the object is destroyed, and the instance's identity, still comparable while it is destroyed.

#include "Tarrow/Utilities/ScopeExit.h"
#include "engine/Handle.h"

namespace Tarrow {

template <class T>
class InstanceSlot {
public:
    T* Get() const { return handle_.Get(); }
    void Set(T* instance) {
        handle_ = instance;
        identity_ = instance;
    }
    bool Holds(const T* component) const { return identity_ != nullptr && identity_ == component; }

    // Runs the held component's destruction hook and empties the slot, also when the hook fails.
    template <class Hook>
    void ClearAfter(Hook&& hook) {
        ScopeExit clear([this] {
            handle_.Reset();
            identity_ = nullptr;
        });
        hook();
    }

private:
    Engine::Handle<T> handle_;
    const T* identity_ = nullptr;
};

}  // namespace Tarrow
