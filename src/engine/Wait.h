#pragma once
// What a routine can co_await besides another routine or a task:
//
//     co_await Wait::NextFrame();
//     co_await Wait::Seconds(0.6);           // scaled time
//     co_await Wait::SecondsUnscaled(60);    // ignores the time scale
//     co_await Wait::EndOfFrame();
//     co_await Wait::Until([&] { return ready; });
//     co_await Wait::While([&] { return busy; });
//     co_await Wait::Done(operation);        // anything with IsDone(), polled once per frame
//     co_await otherRoutineHandle;           // until that routine has ended
//
// Every wait but a condition that already holds lasts at least until the next frame's routine step (the end
// of frame wait: until this frame's end). Conditions are checked once per frame at the routine step.

#include <functional>

#include "engine/RoutineHandle.h"

namespace Engine {

class Wait {
public:
    enum class Kind { NextFrame, Seconds, SecondsUnscaled, EndOfFrame, Condition, Routine };

    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    static Wait Seconds(double seconds) { return Timed(Kind::Seconds, seconds); }
    static Wait SecondsUnscaled(double seconds) { return Timed(Kind::SecondsUnscaled, seconds); }
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    static Wait Until(std::function<bool()> condition);
    static Wait While(std::function<bool()> condition);
    static Wait For(RoutineHandle routine);
    template <class Operation>
    static Wait Done(const Operation& operation) {
        return Until([&operation] { return operation.IsDone(); });
    }

    Kind GetKind() const { return kind_; }
    double DurationSeconds() const { return seconds_; }
    // For Condition: true once the wait is over.
    bool IsOver() const { return !condition_ || condition_() == until_; }
    RoutineHandle Routine() const { return routine_; }

private:
    explicit Wait(Kind kind) : kind_(kind) {}
    static Wait Timed(Kind kind, double seconds);

    Kind kind_;
    double seconds_ = 0;
    std::function<bool()> condition_;
    bool until_ = true;
    RoutineHandle routine_;
};

}  // namespace Engine
