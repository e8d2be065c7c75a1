#pragma once
// Frame time as the frame loop sees it, read at the start of each frame. Scaled time follows the time scale;
// unscaled time and its waits ignore it. Kept in nanoseconds so that waits compare exactly.

#include <chrono>
#include <cstdint>
#include <optional>

namespace Engine {

class Time {
public:
    using Nanos = std::chrono::nanoseconds;

    double DeltaTime() const { return Seconds(scaledDelta_); }
    double UnscaledDeltaTime() const { return Seconds(unscaledDelta_); }
    double ScaledTime() const { return Seconds(scaled_); }
    double UnscaledTime() const { return Seconds(unscaled_); }
    Nanos ScaledNanos() const { return scaled_; }
    Nanos UnscaledNanos() const { return unscaled_; }
    // Frames begun so far; 0 before the first one.
    int64_t FrameCount() const { return frameCount_; }

    double TimeScale() const { return timeScale_; }
    // Negative scales are refused (logged); 0 freezes scaled time.
    void SetTimeScale(double scale);

    // Frames per second the loop paces to; 0 or less runs unpaced.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // The unscaled time at which scaled time reaches `scaledDue` at the present scale; none when scaled
    // time is frozen or the time lies beyond reach.
    std::optional<Nanos> UnscaledWhenScaledReaches(Nanos scaledDue) const;

    static double Seconds(Nanos value) { return static_cast<double>(value.count()) / 1e9; }
    static Nanos FromSeconds(double seconds);

    // The frame loop's step 1: the clock has moved to `unscaledNow` since start-up.
    void BeginFrame(Nanos unscaledNow);

private:
    Nanos unscaled_{0};
    Nanos scaled_{0};
    Nanos unscaledDelta_{0};
    Nanos scaledDelta_{0};
    int64_t frameCount_ = 0;
    double timeScale_ = 1.0;
    int targetFrameRate_ = -1;
};

}  // namespace Engine
