#pragma once
// The time source behind the frame loop: the real clock in the app, a manual clock in tests.

#include <chrono>

namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::nanoseconds Now() const = 0;
    // Frame pacing: the real clock sleeps, the manual clock jumps there.
    virtual void WaitUntil(std::chrono::nanoseconds time) = 0;
};

}  // namespace Engine
