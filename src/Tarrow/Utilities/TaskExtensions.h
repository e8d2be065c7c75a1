#pragma once
// Tasks that nobody awaits: their failure goes to a handler, or is dropped without a trace.

#include <exception>
#include <functional>

#include "engine/Task.h"

namespace Tarrow {

class TaskExtensions {
public:
    using ExceptionHandler = std::function<void(std::exception_ptr)>;

    // Lets the task run to its end and returns it. A failure or cancellation (as TaskCanceledError) goes
    // to the handler when one is given; an exception the handler raises itself is dropped. A task without
    // state (none) comes back as it is.
    template <class T>
    static Engine::Task<T> FireAndForget(Engine::Task<T> task, ExceptionHandler exceptionHandler = {}) {
        if (task.State()) Observe(task, std::move(exceptionHandler));
        return task;
    }

    // The task exists, is neither cancelled nor failed, and has completed.
    template <class T>
    static bool IsStatusSuccess(const Engine::Task<T>& task) {
        return task.State() && task.Status() == Engine::TaskStatus::Completed;
    }

private:
    template <class T>
    static Engine::Task<void> Observe(Engine::Task<T> task, ExceptionHandler handler) {
        std::exception_ptr failure;
        try {
            co_await task;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure && handler) {
            try {
                handler(failure);
            } catch (...) {
            }
        }
    }
};

}  // namespace Tarrow
