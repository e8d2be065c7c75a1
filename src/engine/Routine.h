#pragma once
// A routine: a coroutine started on a component with Component::StartRoutine. Its first step runs inside
// that call, up to the first co_await; later steps run at the frame loop's routine step (end-of-frame waits
// at the end of the frame). It ends when its body returns, when stopped by handle, or when its host object
// is deactivated or destroyed (disabling the component alone does not stop it). An exception ends only that
// routine and is logged.
//
//     Engine::Routine Blink() {
//         while (true) {
//             co_await Engine::Wait::Seconds(0.5);
//             Toggle();
//         }
//     }
//
// co_await another Routine to run it nested (its exception goes on into the awaiting routine), a
// RoutineHandle to wait until that routine ends, a Task to wait for its result, or a Wait.

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/RoutineHandle.h"
#include "engine/Task.h"
#include "engine/Wait.h"

namespace Engine {

struct RoutineState;

class Routine {
public:
    struct promise_type;
    using HandleType = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(HandleType finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct WaitAwaiter {
        Wait Condition;
        RoutineState* State;
        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> waiting);
        void await_resume() const {}
    };

    struct NestedAwaiter {
        HandleType Child;
        bool await_ready() const { return !Child; }
        std::coroutine_handle<> await_suspend(HandleType parent);
        void await_resume() const;
        ~NestedAwaiter();
        NestedAwaiter(HandleType child) : Child(child) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
    };

    template <class T>
    struct TaskAwaiter {
        Task<T> Awaited;
        RoutineState* State;
        bool await_ready() const { return Awaited.IsDone(); }
        void await_suspend(std::coroutine_handle<> waiting) {
            Suspend(*State, Wait::Until([state = Awaited.State()] { return state->IsDone(); }), waiting);
        }
        T await_resume() const { return Awaited.Result(); }
    };

    struct promise_type {
        RoutineState* State = nullptr;
        std::coroutine_handle<> Continuation;  // the routine awaiting this one, when nested
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(HandleType::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        WaitAwaiter await_transform(Wait wait) { return WaitAwaiter{std::move(wait), State}; }
        WaitAwaiter await_transform(RoutineHandle routine) { return WaitAwaiter{Wait::For(routine), State}; }
        NestedAwaiter await_transform(Routine child) { return NestedAwaiter(child.Release()); }
        template <class T>
        TaskAwaiter<T> await_transform(Task<T> task) {
            return TaskAwaiter<T>{std::move(task), State};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    bool Done() const { return handle_ && handle_.done(); }
    HandleType Handle() const { return handle_; }
    // Destroys the coroutine frame, and with it every nested routine it awaits.
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    static void Suspend(RoutineState& state, Wait wait, std::coroutine_handle<> waiting);

private:
    explicit Routine(HandleType handle) : handle_(handle) {}
    HandleType Release() { return std::exchange(handle_, {}); }

    HandleType handle_;
};

}  // namespace Engine
