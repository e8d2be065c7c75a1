#pragma once
// Delayed calls and repeating timers on scaled or unscaled time, fired at the frame loop's tween step. A
// call is never made inside the call that schedules it, even with a zero delay: scheduled before that step
// it fires in the same frame, from it or later in the next. A call tied to an owner object is dropped once
// that object is destroyed.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Engine {

class Time;

enum class TimeBase { Scaled, Unscaled };

struct DelayedCallId {
    uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
};

class DelayedCalls {
public:
    using Nanos = std::chrono::nanoseconds;

    explicit DelayedCalls(const Time& time) : time_(time) {}

    // `interval` 0: once. Otherwise again every `interval` after the first call.
    DelayedCallId Add(Nanos delay, Nanos interval, TimeBase base, GameObject* owner,
                      std::function<void()> call);
    // False when it had already fired (once) or been cancelled.
    bool Cancel(DelayedCallId id);
    size_t Count() const { return calls_.size(); }

    void Run();
    // When the earliest pending call is due, on unscaled time; none when none can come due.
    std::optional<Nanos> NextUnscaledDue() const;

private:
    struct Entry {
        uint64_t Id;
        TimeBase Base;
        Nanos Due;
        Nanos Interval;
        bool HasOwner;
        Handle<GameObject> Owner;
        std::function<void()> Call;
        bool Done = false;
    };

    Nanos Now(TimeBase base) const;

    const Time& time_;
    std::vector<Entry> calls_;
    uint64_t nextId_ = 1;
};

}  // namespace Engine
