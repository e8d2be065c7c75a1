/*
 * A clock that counts nanoseconds from its own construction and blocks the calling thread when
 * asked to wait.
 */
#pragma once

#include "engine/Clock.h"

namespace Engine {

class RealClock final : public Clock {
public:
    RealClock();
    std::chrono::nanoseconds Now() const override;
    void WaitUntil(std::chrono::nanoseconds time) override;

private:
    std::chrono::steady_clock::time_point origin_;
};

}  // namespace Engine
