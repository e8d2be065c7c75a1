/*
 * Runs two clocks that BeginFrame moves together: the unscaled one follows the given time, the
 * scaled one adds each step times the scale, so a new scale affects only later frames.
 */
#include "engine/Time.h"

#include <cmath>
#include <string>

#include "platform/LogSink.h"

namespace Engine {

void Time::SetTimeScale(double scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0.0)) {
        Platform::LogSink::Instance().Error("Time scale must be zero or positive, got " +
                                            std::to_string(scale));
        return;
    }
    timeScale_ = scale;
}

Time::Nanos Time::FromSeconds(double seconds) {
    if (std::isnan(seconds) || seconds <= 0) return Nanos{0};
    // 9.0e9 seconds is 9.0e18 nanoseconds, just under the int64 limit of about 9.22e18.
    if (seconds >= 9.0e9) return Nanos::max();  // beyond int64 nanoseconds: never
    return Nanos(std::llround(seconds * 1e9));
}

std::optional<Time::Nanos> Time::UnscaledWhenScaledReaches(Nanos scaledDue) const {
    if (scaledDue <= scaled_) return unscaled_;
    if (timeScale_ <= 0 || scaledDue == Nanos::max()) return std::nullopt;
    const double ahead = static_cast<double>((scaledDue - scaled_).count()) / timeScale_;
    if (ahead >= 9.0e18 - static_cast<double>(unscaled_.count())) return std::nullopt;
    // Rounded up so the wait does not end early: 100 ns ahead at scale 0.3 gives 334, not 333.
    return unscaled_ + Nanos(static_cast<int64_t>(std::ceil(ahead)));
}

void Time::BeginFrame(Nanos unscaledNow) {
    // A clock that steps back gives a zero delta, so time never runs backwards.
    unscaledDelta_ = unscaledNow > unscaled_ ? unscaledNow - unscaled_ : Nanos{0};
    unscaled_ += unscaledDelta_;
    scaledDelta_ = timeScale_ == 1.0
                       ? unscaledDelta_
                       : Nanos(std::llround(static_cast<double>(unscaledDelta_.count()) * timeScale_));
    scaled_ += scaledDelta_;
    ++frameCount_;
}

}  // namespace Engine
