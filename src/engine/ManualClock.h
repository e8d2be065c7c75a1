#pragma once
// Time moves only when the test says so. Kept in whole nanoseconds, so ten steps of 0.1 s are exactly 1 s.

#include "engine/Clock.h"

namespace Engine {

class ManualClock final : public Clock {
public:
    std::chrono::nanoseconds Now() const override { return now_; }
    void WaitUntil(std::chrono::nanoseconds time) override {
        if (time > now_) now_ = time;
    }
    void Advance(std::chrono::nanoseconds delta) { now_ += delta; }
    void AdvanceSeconds(double seconds);

private:
    std::chrono::nanoseconds now_{0};
};

}  // namespace Engine
