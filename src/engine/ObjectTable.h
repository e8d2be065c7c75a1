#pragma once
// Generation-counted slots for every live object of a world. A handle keeps (table, slot, generation) and
// reads null as soon as the generation moves on, without touching the object's memory.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Object.h"

namespace Engine {

class ObjectTable {
public:
    ObjectTable();
    ~ObjectTable();
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    // The table of the running world (the last one made, while it lives).
    static ObjectTable* Current();
    static bool IsLive(uint32_t table, uint32_t slot, uint32_t generation);

    void Add(Object& object);
    // Destroy was called: handles go null, the slot stays taken until Release.
    void Kill(Object& object);
    void Release(Object& object);

    size_t LiveCount() const { return generations_.size() - free_.size(); }

private:
    uint32_t id_;
    std::vector<uint32_t> generations_;
    std::vector<uint32_t> free_;
};

}  // namespace Engine
