/*
 * Advance adds time to elapsed_, and once the delay is over Step derives the loop and position
 * from that total, so no per-loop state has to be kept. Step begins the tween if needed, applies
 * the eased value, then runs the update and, at the end, the completion. Complete takes the same
 * path after jumping elapsed_ to the end.
 */
#include "engine/Tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/Guard.h"
#include "engine/Tween/Easing.h"

namespace Engine {

Tween::Tween(uint64_t id, double duration)
    : id_(id), duration_(duration > 0 ? Time::FromSeconds(duration) : Nanos{0}) {}

void Tween::SetLoops(int count, LoopType type) {
    // Zero loops count as one, so a negative count is the only special case left.
    loops_ = count == 0 ? 1 : count;
    loopType_ = type;
}

Tween::Nanos Tween::TotalNanos() const {
    if (loops_ < 0) return Nanos::max();
    return delay_ + duration_ * loops_;
}

double Tween::TotalDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return Time::Seconds(TotalNanos());
}

// The handles tell whether the objects still live; the plain addresses are only compared, so
// Belongs works without reading the objects.
void Tween::SetTarget(Object* target, GameObject* owner) {
    hasTarget_ = target != nullptr;
    target_ = target;
    owner_ = owner;
    targetAddress_ = target;
    ownerAddress_ = owner;
}

bool Tween::Belongs(const Object& object) const {
    return hasTarget_ && (targetAddress_ == &object || ownerAddress_ == &object);
}

bool Tween::TargetAlive() const {
    // The owner is checked only if one was given.
    return !hasTarget_ || (target_ && (!ownerAddress_ || owner_));
}

void Tween::ApplyFirstStepNow() {
    if (began_ || delay_ > Nanos{0} || !TargetAlive()) return;
    // Keeps Step from reading the start value again after the first step has changed it.
    began_ = true;
    Guard::Run("Tween", {}, [&] {
        Begin();
        Apply(Easing::Evaluate(ease_, 0.0f), 0.0);
    });
}

bool Tween::Advance(Nanos dt) {
    if (done_ || killed_) return true;
    // Stops at the largest value instead of overflowing.
    if (dt > Nanos{0}) elapsed_ = dt > Nanos::max() - elapsed_ ? Nanos::max() : elapsed_ + dt;
    if (elapsed_ < delay_) return false;
    Step();
    return done_;
}

void Tween::Complete() {
    if (done_ || killed_) return;
    if (loops_ < 0) {
        const Nanos played = std::max(Nanos{0}, elapsed_ - delay_);
        // Makes the loops finite so that a total exists: 2.5 loops played gives 3.
        loops_ = duration_ > Nanos{0} ? static_cast<int>(played / duration_) + 1 : 1;
    }
    elapsed_ = TotalNanos();
    Step();
}

void Tween::Step() {
    if (!began_) {
        began_ = true;
        Guard::Run("Tween", {}, [&] { Begin(); });
    }
    const Nanos played = elapsed_ - delay_;
    const bool finished = loops_ >= 0 && played >= duration_ * loops_;
    Nanos loopTime = duration_;
    // For a finished tween this is the last loop, played in full: two yoyo loops end on loop 1,
    // reversed, back at the start value.
    int64_t loop = loops_ < 0 ? 0 : loops_ - 1;
    if (duration_ > Nanos{0} && !finished) {
        // 2.5 s played at 1 s a loop is loop 2, 0.5 s in.
        loop = played / duration_;
        loopTime = played - loop * duration_;
    }
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) loopTime = duration_ - loopTime;
    const double position = duration_ > Nanos{0} ? Time::Seconds(loopTime) / Time::Seconds(duration_) : 1.0;
    Guard::Run("Tween", {}, [&] {
        Apply(Easing::Evaluate(ease_, static_cast<float>(position)), Time::Seconds(loopTime));
    });
    if (onUpdate_) Guard::Run("Tween update", {}, onUpdate_);
    if (finished) {
        // Set before the completion runs, so a Complete or Advance from inside it returns at once.
        done_ = true;
        if (onComplete_) {
            // Moved out first, so the callback can set a new completion without destroying the
            // function being run.
            auto call = std::move(onComplete_);
            Guard::Run("Tween completion", {}, call);
        }
    }
}

}  // namespace Engine
