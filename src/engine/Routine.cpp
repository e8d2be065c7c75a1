/*
 * Decides where control goes when a routine awaits or ends. Waits that are not yet over are handed
 * to the scheduler, while a nested routine is entered directly and returns to its parent through
 * Continuation.
 */
#include "engine/Routine.h"

#include "engine/RoutineScheduler.h"
#include "engine/RoutineState.h"

namespace Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(HandleType finished) noexcept {
    auto continuation = finished.promise().Continuation;
    // A routine with no parent yields the no-op handle, which returns control to whoever resumed
    // it.
    return continuation ? continuation : std::noop_coroutine();
}

bool Routine::WaitAwaiter::await_ready() const {
    switch (Condition.GetKind()) {
        case Wait::Kind::Condition:
            return Condition.IsOver();
        case Wait::Kind::Routine:
            return !State->Scheduler->IsRunning(Condition.Routine());
        default:
            return false;
    }
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<> waiting) {
    Suspend(*State, std::move(Condition), waiting);
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(HandleType parent) {
    // Sharing the parent's state sends the child's own waits to the same scheduler.
    Child.promise().State = parent.promise().State;
    Child.promise().Continuation = parent;
    return Child;
}

void Routine::NestedAwaiter::await_resume() const {
    // The child's frame, and the error in it, lasts until this awaiter is destroyed.
    if (Child && Child.promise().Error) std::rethrow_exception(Child.promise().Error);
}

Routine::NestedAwaiter::~NestedAwaiter() {
    if (Child) Child.destroy();
}

void Routine::Suspend(RoutineState& state, Wait wait, std::coroutine_handle<> waiting) {
    state.Scheduler->Suspend(state, std::move(wait), waiting);
}

}  // namespace Engine
