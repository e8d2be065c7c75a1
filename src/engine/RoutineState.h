#pragma once
// The scheduler's record of one started routine. The innermost suspended coroutine of a nested chain is the
// one to resume; its wait is kept here.

#include <chrono>
#include <coroutine>
#include <cstdint>

#include "engine/Routine.h"
#include "engine/Wait.h"

namespace Engine {

class Component;
class RoutineScheduler;

struct RoutineState {
    uint64_t Id = 0;
    Component* Host = nullptr;  // not read once Ended
    RoutineScheduler* Scheduler = nullptr;
    Routine Top;
    std::coroutine_handle<> ResumePoint;
    Wait Pending = Wait::NextFrame();
    int64_t WaitFrame = 0;  // frame in which the wait began; end-of-frame waits: the frame whose end ends it
    std::chrono::nanoseconds WaitStart{0};
    std::chrono::nanoseconds WaitDuration{0};
    bool Running = false;  // a step of it is on the stack right now
    bool Ended = false;
};

}  // namespace Engine
