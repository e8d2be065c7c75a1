#pragma once
// A weak reference to a scene object or component: reads null once the object is destroyed (from the
// Destroy call on, not only after the end of the frame). Cheap to copy; keep these, not raw pointers.

#include <type_traits>

#include "engine/ObjectTable.h"

namespace Engine {

template <class T>
class Handle {
public:
    Handle() = default;
    // Checked here rather than at class scope: a member Handle<T> may name a type that is complete
    // only where the handle is made (clang instantiates the class body at the member's declaration).
    Handle(T* object) {  // NOLINT: implicit from a pointer, like a pointer
        static_assert(std::is_base_of_v<Object, T>, "handles point at engine objects");
        if (object && !object->IsDestroyed()) {
            const Object& base = *object;
            object_ = object;
            table_ = base.table_;
            slot_ = base.slot_;
            generation_ = base.generation_;
        }
    }
    Handle(T& object) : Handle(&object) {}  // NOLINT

    T* Get() const { return object_ && ObjectTable::IsLive(table_, slot_, generation_) ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { object_ = nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* object_ = nullptr;
    uint32_t table_ = 0;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace Engine
