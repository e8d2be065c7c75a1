/*
 * Drives coroutine routines from their first step to their end on behalf of host components. Start
 * records a routine and runs it to its first wait; Suspend stores what it waits for, and the two
 * frame passes resume those whose wait is over. routines_ owns the records and sets the resume
 * order, while index_ holds just the ones that have not ended, so an old handle can still be
 * checked after its record is gone. Ending marks a record at once, but the record itself leaves
 * only in Sweep, after a pass has finished looping.
 */
#include "engine/RoutineScheduler.h"

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Time.h"
#include "platform/LogSink.h"

namespace Engine {

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
    // The world has ended every routine with its object by now; only frames of finished steps remain.
    for (auto& state : routines_) state->Top.Reset();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine) {
        Platform::LogSink::Instance().Write(Platform::LogLevel::Error, "StartRoutine: the routine is empty",
                                            host.Owner().Name());
        return {};
    }
    if (host.IsDestroyed() || !host.Owner().ActiveInHierarchy()) {
        Platform::LogSink::Instance().Write(
            Platform::LogLevel::Error,
            "Routine couldn't be started because the game object '" + host.Owner().Name() + "' is inactive!",
            host.Owner().Name());
        return {};
    }
    // Each record sits behind its own pointer, so references to it survive when a step starts more
    // routines and the vector grows.
    auto owned = std::make_unique<RoutineState>();
    RoutineState& state = *owned;
    state.Id = nextId_++;
    state.Host = &host;
    state.Scheduler = this;
    state.Top = std::move(routine);
    state.Top.Handle().promise().State = &state;
    state.ResumePoint = state.Top.Handle();
    state.WaitFrame = time_.FrameCount();
    // The count, index entry and record must exist before the first step runs, because that step
    // may already stop this routine or its host.
    ++host.hostedRoutines_;
    index_.emplace(state.Id, &state);
    routines_.push_back(std::move(owned));
    const RoutineHandle handle{state.Id};
    Resume(state);
    return handle;
}

bool RoutineScheduler::Stop(RoutineHandle routine) {
    // Ids start at 1, so an empty handle with id 0 is never found.
    auto it = index_.find(routine.Id);
    if (it == index_.end()) return false;
    End(*it->second);
    return true;
}

void RoutineScheduler::StopAll(const Component& host) {
    if (host.hostedRoutines_ == 0) return;
    // End only marks records and removes none from routines_, so the indexes hold during the loop.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        if (!state.Ended && state.Host == &host) End(state);
    }
}

void RoutineScheduler::StopAll(const GameObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) StopAll(object.ComponentAt(i));
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    return index_.contains(routine.Id);
}

void RoutineScheduler::Suspend(RoutineState& state, Wait wait, std::coroutine_handle<> waiting) {
    state.ResumePoint = waiting;
    state.WaitFrame = time_.FrameCount();
    switch (wait.GetKind()) {
        case Wait::Kind::Seconds:
            state.WaitStart = time_.ScaledNanos();
            state.WaitDuration = Time::FromSeconds(wait.DurationSeconds());
            break;
        case Wait::Kind::SecondsUnscaled:
            state.WaitStart = time_.UnscaledNanos();
            state.WaitDuration = Time::FromSeconds(wait.DurationSeconds());
            break;
        case Wait::Kind::EndOfFrame:
            // Asked for during the end-of-frame pass itself: the next frame's end.
            if (inEndOfFrame_) ++state.WaitFrame;
            break;
        default:
            break;
    }
    state.Pending = std::move(wait);
}

bool RoutineScheduler::IsDue(RoutineState& state) {
    switch (state.Pending.GetKind()) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::Seconds:
            // Compares elapsed time instead of adding start and duration, which would overflow for
            // the longest duration.
            return time_.ScaledNanos() - state.WaitStart >= state.WaitDuration;
        case Wait::Kind::SecondsUnscaled:
            return time_.UnscaledNanos() - state.WaitStart >= state.WaitDuration;
        case Wait::Kind::EndOfFrame:
            return false;
        case Wait::Kind::Routine:
            // Polls the index, so a routine that was stopped releases its waiter just like one
            // that finished.
            return !IsRunning(state.Pending.Routine());
        case Wait::Kind::Condition: {
            bool over = false;
            // A condition that fails ends its routine; returning false then keeps ResumeDue from
            // resuming the freed frame.
            if (!Guard::Run("Routine", state.Host->Owner().Name(), [&] { over = state.Pending.IsOver(); })) {
                End(state);
                return false;
            }
            return over;
        }
    }
    return false;
}

// Covers timed waits only, so an empty result does not mean that nothing is waiting. A maximal
// duration is skipped because adding it to the start would overflow.
std::optional<std::chrono::nanoseconds> RoutineScheduler::NextUnscaledDue() const {
    std::optional<std::chrono::nanoseconds> next;
    for (const auto& state : routines_) {
        if (state->Ended || !state->ResumePoint || state->WaitDuration == std::chrono::nanoseconds::max())
            continue;
        const Wait::Kind kind = state->Pending.GetKind();
        std::optional<std::chrono::nanoseconds> due;
        if (kind == Wait::Kind::SecondsUnscaled)
            due = state->WaitStart + state->WaitDuration;
        else if (kind == Wait::Kind::Seconds)
            due = time_.UnscaledWhenScaledReaches(state->WaitStart + state->WaitDuration);
        if (due && (!next || *due < *next)) next = due;
    }
    return next;
}

void RoutineScheduler::ResumeDue() {
    const int64_t frame = time_.FrameCount();
    // Index loop: steps may start new routines (they wait until a later frame).
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        // A wait begun in frame 7 is first looked at in frame 8, even one of zero seconds, so no
        // routine takes two steps in one pass.
        if (state.Ended || state.Running || state.WaitFrame >= frame) continue;
        if (IsDue(state)) Resume(state);
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const int64_t frame = time_.FrameCount();
    inEndOfFrame_ = true;
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        // A wait asked for during the pass of frame 7 carries frame 8 and is skipped here, even if
        // the loop has yet to reach it.
        if (state.Ended || state.Running || state.Pending.GetKind() != Wait::Kind::EndOfFrame ||
            state.WaitFrame > frame)
            continue;
        Resume(state);
    }
    inEndOfFrame_ = false;
    Sweep();
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.Running = true;
    // The resume point is cleared first because the step sets a new one through Suspend when it
    // waits again.
    std::exchange(state.ResumePoint, {}).resume();
    state.Running = false;
    if (state.Top.Done()) {
        if (auto error = state.Top.Handle().promise().Error) {
            // The host may already be marked destroyed, but it is freed only after the routines ended.
            Guard::Log("Routine", state.Ended ? std::string() : state.Host->Owner().Name(), error);
        }
        End(state);
    }
    // Frees the frame of a routine that was stopped during its own step and then suspended instead
    // of finishing; End had to leave it alone while it ran.
    if (state.Ended) state.Top.Reset();
}

void RoutineScheduler::End(RoutineState& state) {
    // May be reached twice for one routine, first by a stop inside its step and again when the
    // step completes; the check keeps the host's count from dropping twice.
    if (!state.Ended) {
        state.Ended = true;
        index_.erase(state.Id);
        --state.Host->hostedRoutines_;
        sweepNeeded_ = true;
    }
    // A routine that stops itself (or its host) finishes its current step first.
    if (!state.Running) state.Top.Reset();
}

void RoutineScheduler::Sweep() {
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    std::erase_if(routines_, [](const auto& state) { return state->Ended && !state->Running; });
}

}  // namespace Engine
