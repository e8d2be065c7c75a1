#pragma once
// Base of scene objects and components: an entry in the object table, so weak handles can tell whether it
// still lives. Destroy marks an object at once (handles read null from then on) and frees it at the end of
// the frame.

#include <cstdint>

namespace Engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // True from the Destroy call on, also while the object waits for the end of the frame.
    bool IsDestroyed() const { return destroyed_; }

protected:
    Object() = default;

private:
    friend class ObjectTable;
    template <class T>
    friend class Handle;

    uint32_t table_ = 0;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool destroyed_ = false;
};

}  // namespace Engine
