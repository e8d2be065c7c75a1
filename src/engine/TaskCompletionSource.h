#pragma once
// The write side of a task, for completions that come from callbacks, possibly on another thread. Copies
// share one task; when the last copy goes without completing it, the coroutines awaiting the task are freed.

#include <memory>

#include "engine/Task.h"

namespace Engine {

template <class T = void>
class TaskCompletionSource {
public:
    using Value = typename TaskState<T>::Value;

    Task<T> GetTask() const { return Task<T>(writer_->State); }

    // Each returns false when the task was already done (the first completion wins).
    bool TrySetResult(Value value = {}) const { return writer_->State->TrySetResult(std::move(value)); }
    bool TrySetException(std::exception_ptr error) const {
        return writer_->State->TrySetException(std::move(error));
    }
    bool TrySetCanceled() const { return writer_->State->TrySetCanceled(); }

private:
    // Shared by the copies of one source; the task's readers hold the state alone.
    struct Writer {
        std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();
        Writer() = default;
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;
        ~Writer() { State->Abandon(); }
    };

    std::shared_ptr<Writer> writer_ = std::make_shared<Writer>();
};

}  // namespace Engine
