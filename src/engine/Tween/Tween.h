#pragma once
// One animation run by the Tweener. After an optional start delay it moves a position from 0 to 1 over its
// duration along an ease, optionally looping (restart or yoyo), on scaled or unscaled time. Subclasses turn
// the position into a value: the start value is read when the delay is over. A completion runs once, after
// the final value is applied. A tween with a target dies silently with it.

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Time.h"
#include "engine/Tween/Ease.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    using Nanos = std::chrono::nanoseconds;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    uint64_t Id() const { return id_; }
    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(double seconds) { delay_ = seconds > 0 ? Time::FromSeconds(seconds) : Nanos{0}; }
    // count < 0 loops forever; with Yoyo every second loop runs backwards.
    void SetLoops(int count, LoopType type);
    void SetIgnoreTimeScale(bool ignore) { unscaled_ = ignore; }
    bool IgnoresTimeScale() const { return unscaled_; }
    void SetOnUpdate(std::function<void()> call) { onUpdate_ = std::move(call); }
    void SetOnComplete(std::function<void()> call) { onComplete_ = std::move(call); }
    // Reads the start value and applies the first step now rather than at the next update (no delay only).
    void ApplyFirstStepNow();

    double Duration() const { return Time::Seconds(duration_); }
    double Delay() const { return Time::Seconds(delay_); }
    Nanos DelayNanos() const { return delay_; }
    // Delay plus every loop in seconds; infinite for endless loops.
    double TotalDuration() const;
    bool IsEndless() const { return loops_ < 0; }
    Nanos TotalNanos() const;  // endless: the largest value
    // Time advanced so far, delay included; kept in whole nanoseconds so that frame steps add up exactly.
    Nanos Elapsed() const { return elapsed_; }
    bool IsDone() const { return done_; }
    bool IsKilled() const { return killed_; }

    // The target is the object written to; the owner its game object (so killing an object's tweens also
    // stops those of its components).
    void SetTarget(Object* target, GameObject* owner);
    bool HasTarget() const { return hasTarget_; }
    bool Belongs(const Object& object) const;
    bool TargetAlive() const;

    // Moves on by dt of this tween's time base; true once finished (or killed).
    bool Advance(Nanos dt);
    // Jumps to the end: final value, then the completion. Endless loops end with the current loop.
    void Complete();
    // Stops without end value or completion.
    void Kill() { killed_ = true; }

    // A child of a sequence with this id, for handles.
    virtual Tween* FindChild(uint64_t /*id*/) { return nullptr; }

protected:
    Tween(uint64_t id, double duration);

    void SetDuration(Nanos duration) { duration_ = std::max(duration, Nanos{0}); }
    // The delay is over: read start values.
    virtual void Begin() {}
    // eased: the ease applied to the loop position; loopTime: seconds into the current loop.
    virtual void Apply(float eased, double loopTime) = 0;

private:
    void Step();

    uint64_t id_;
    Nanos duration_;
    Nanos delay_{0};
    Nanos elapsed_{0};
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Linear;
    bool unscaled_ = false;
    bool began_ = false;
    bool done_ = false;
    bool killed_ = false;
    bool hasTarget_ = false;
    Handle<Object> target_;
    Handle<GameObject> owner_;
    const Object* targetAddress_ = nullptr;
    const Object* ownerAddress_ = nullptr;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

}  // namespace Engine
