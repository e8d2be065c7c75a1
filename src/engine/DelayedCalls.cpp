/*
 * Keeps pending calls in a vector, each with a due time on its own clock, and fires the due ones
 * in Run in the order they were added, not by due time. Cancelling only marks an entry as done;
 * Run removes marked entries at its end, so indices hold while calls are being made.
 */
#include "engine/DelayedCalls.h"

#include "engine/Guard.h"
#include "engine/Time.h"

namespace Engine {

DelayedCalls::Nanos DelayedCalls::Now(TimeBase base) const {
    return base == TimeBase::Scaled ? time_.ScaledNanos() : time_.UnscaledNanos();
}

DelayedCallId DelayedCalls::Add(Nanos delay, Nanos interval, TimeBase base, GameObject* owner,
                                std::function<void()> call) {
    const Nanos now = Now(base);
    // A delay too large to add saturates instead of overflowing, and a negative one counts as
    // zero.
    const Nanos due = delay > Nanos::max() - now ? Nanos::max() : now + std::max(delay, Nanos{0});
    calls_.push_back(Entry{nextId_, base, due, std::max(interval, Nanos{0}), owner != nullptr,
                           Handle<GameObject>(owner), std::move(call)});
    return DelayedCallId{nextId_++};
}

bool DelayedCalls::Cancel(DelayedCallId id) {
    for (auto& entry : calls_) {
        if (entry.Id == id.Id && !entry.Done) {
            entry.Done = true;
            return true;
        }
    }
    return false;
}

std::optional<DelayedCalls::Nanos> DelayedCalls::NextUnscaledDue() const {
    std::optional<Nanos> next;
    for (const Entry& entry : calls_) {
        if (entry.Done) continue;
        const auto due = entry.Base == TimeBase::Unscaled ? std::optional<Nanos>(entry.Due)
                                                          : time_.UnscaledWhenScaledReaches(entry.Due);
        if (due && (!next || *due < *next)) next = due;
    }
    return next;
}

void DelayedCalls::Run() {
    // Calls scheduled from inside a call wait for the next frame.
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = calls_[i];
        if (entry.Done) continue;
        // HasOwner tells a call whose owner is gone from one that never had an owner.
        if (entry.HasOwner && !entry.Owner) {
            entry.Done = true;
            continue;
        }
        if (Now(entry.Base) < entry.Due) continue;
        const bool repeats = entry.Interval > Nanos{0};
        if (repeats)
            entry.Due += entry.Interval;
        else
            entry.Done = true;
        // Moved out: the call may schedule more and so move the vector.
        auto call = std::move(entry.Call);
        Guard::Run("Delayed call", {}, call);
        // Indexed afresh, since entry may dangle after the call. A timer cancelled from inside its
        // own call is not restored.
        if (repeats && !calls_[i].Done) calls_[i].Call = std::move(call);
    }
    std::erase_if(calls_, [](const Entry& entry) { return entry.Done; });
}

}  // namespace Engine
