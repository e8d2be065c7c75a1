/*
 * Measures time from construction on the monotonic steady clock, so wall-clock changes do not
 * disturb it; waiting for a past time does not sleep.
 */
#include "engine/RealClock.h"

#include <thread>

namespace Engine {

RealClock::RealClock() : origin_(std::chrono::steady_clock::now()) {}

std::chrono::nanoseconds RealClock::Now() const {
    return std::chrono::steady_clock::now() - origin_;
}

void RealClock::WaitUntil(std::chrono::nanoseconds time) {
    std::this_thread::sleep_until(origin_ + time);
}

}  // namespace Engine
