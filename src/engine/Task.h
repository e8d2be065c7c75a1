#pragma once
// An async task: a coroutine that starts at once and runs to its first await, or the read side of a
// TaskCompletionSource. Await it from another task, or from a routine (polled once per frame there, so a
// routine stopped meanwhile is simply never resumed). An exception inside the task faults it and is thrown
// again to whoever awaits it; a TaskCanceledError cancels it. A task whose awaited work can never finish
// (a delay whose world has ended, a completion source dropped unset) is freed with every task awaiting it;
// none of them completes.
//
//     Task<int> Fetch() { co_await Delay(100); co_return 42; }

#include <coroutine>
#include <memory>

#include "engine/TaskState.h"

namespace Engine {

template <class T = void>
class Task;

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();

    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // A frame destroyed while suspended (what it awaited was abandoned) takes its awaiters with it.
    ~TaskPromiseBase() { State->Abandon(); }

    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        try {
            throw;
        } catch (const TaskCanceledError&) {
            State->TrySetCanceled();
        } catch (...) {
            State->TrySetException(std::current_exception());
        }
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    void return_value(T value) { this->State->TrySetResult(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() { State->TrySetResult({}); }
};

template <class T>
class Task {
public:
    using promise_type = TaskPromise<T>;
    using StatePtr = std::shared_ptr<TaskState<T>>;

    explicit Task(StatePtr state) : state_(std::move(state)) {}

    TaskStatus Status() const { return state_->Status(); }
    bool IsDone() const { return state_->IsDone(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Completed; }
    // The value, or the task's failure thrown again.
    T Result() const {
        if constexpr (std::is_void_v<T>)
            state_->Result();
        else
            return state_->Result();
    }
    const StatePtr& State() const { return state_; }

    struct Awaiter {
        StatePtr State;
        bool await_ready() const { return State->IsDone(); }
        bool await_suspend(std::coroutine_handle<> continuation) {
            return State->AddContinuation(continuation);
        }
        T await_resume() const {
            if constexpr (std::is_void_v<T>)
                State->Result();
            else
                return State->Result();
        }
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    StatePtr state_;
};

template <class T>
Task<T> TaskPromiseBase<T>::get_return_object() {
    return Task<T>(State);
}

}  // namespace Engine
