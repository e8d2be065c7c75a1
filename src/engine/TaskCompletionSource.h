#pragma once
// The write side of a task, for completions that come from callbacks, possibly on another thread.

#include <memory>

#include "engine/Task.h"

namespace Engine {

template <class T = void>
class TaskCompletionSource {
public:
    using Value = typename TaskState<T>::Value;

    Task<T> GetTask() const { return Task<T>(state_); }

    // Each returns false when the task was already done (the first completion wins).
    bool TrySetResult(Value value = {}) const { return state_->TrySetResult(std::move(value)); }
    bool TrySetException(std::exception_ptr error) const { return state_->TrySetException(std::move(error)); }
    bool TrySetCanceled() const { return state_->TrySetCanceled(); }

private:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

}  // namespace Engine
