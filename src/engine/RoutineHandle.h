#pragma once

#include <cstdint>

namespace Engine {

// Names one started routine; stopping or awaiting a finished one does nothing.
struct RoutineHandle {
    uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace Engine
