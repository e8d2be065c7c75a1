#pragma once
// Runs the routines of one world: starts them (first step inside the call), resumes them at the frame
// loop's routine step when their wait is over, and at the end of the frame for end-of-frame waits.

#include <chrono>
#include <coroutine>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "engine/RoutineState.h"

namespace Engine {

class Component;
class GameObject;
class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // An empty handle when the routine is empty or the host's object is inactive or destroyed (logged).
    RoutineHandle Start(Component& host, Routine routine);
    // False when it had already ended.
    bool Stop(RoutineHandle routine);
    void StopAll(const Component& host);
    void StopAll(const GameObject& object);
    bool IsRunning(RoutineHandle routine) const;
    size_t RunningCount() const { return index_.size(); }

    void ResumeDue();         // frame step 6
    void ResumeEndOfFrame();  // frame step 8
    // When the earliest timed wait (scaled or unscaled seconds) is over, on unscaled time; none without one.
    std::optional<std::chrono::nanoseconds> NextUnscaledDue() const;

    // Called by the awaiters: `waiting` goes on when `wait` is over.
    void Suspend(RoutineState& state, Wait wait, std::coroutine_handle<> waiting);

private:
    bool IsDue(RoutineState& state);
    void Resume(RoutineState& state);
    void End(RoutineState& state);
    void Sweep();

    const Time& time_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::unordered_map<uint64_t, RoutineState*> index_;
    uint64_t nextId_ = 1;
    bool inEndOfFrame_ = false;
    bool sweepNeeded_ = false;
};

}  // namespace Engine
