#pragma once
// The shared state behind a task and its completion source. Completion may come from any thread; whoever
// awaits resumes on the main thread: inline when the completion happens there, otherwise through the
// continuation queue (drained at the frame loop's step 3).

#include <coroutine>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

enum class TaskStatus { Running, Completed, Faulted, Cancelled };

class TaskCanceledError : public std::runtime_error {
public:
    TaskCanceledError() : std::runtime_error("A task was canceled.") {}
};

// The continuation hand-over, apart from the template so the queue header stays out of every includer.
void ResumeOnMainThread(std::coroutine_handle<> continuation);
// Frees a suspended coroutine that can never be resumed, on the main thread like its resumption.
void DestroyOnMainThread(std::coroutine_handle<> continuation);

template <class T>
class TaskState {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    TaskStatus Status() const {
        std::lock_guard lock(mutex_);
        return status_;
    }
    bool IsDone() const { return Status() != TaskStatus::Running; }

    bool TrySetResult(Value value) {
        return Finish(TaskStatus::Completed, [&] { value_.emplace(std::move(value)); });
    }
    bool TrySetException(std::exception_ptr error) {
        return Finish(TaskStatus::Faulted, [&] { error_ = std::move(error); });
    }
    bool TrySetCanceled() {
        return Finish(TaskStatus::Cancelled, [] {});
    }

    // Throws the task's failure (TaskCanceledError when cancelled); a task still running is a logic error.
    const Value& Result() const {
        std::lock_guard lock(mutex_);
        switch (status_) {
            case TaskStatus::Completed:
                return *value_;
            case TaskStatus::Faulted:
                std::rethrow_exception(error_);
            case TaskStatus::Cancelled:
                throw TaskCanceledError();
            case TaskStatus::Running:
                break;
        }
        throw std::logic_error("The task has not completed yet");
    }

    // False when the task is already done: the awaiter goes on at once.
    bool AddContinuation(std::coroutine_handle<> continuation) {
        std::lock_guard lock(mutex_);
        if (status_ != TaskStatus::Running) return false;
        continuations_.push_back(continuation);
        return true;
    }

    // The task can no longer complete (its completion source or its coroutine is gone while it runs): the
    // coroutines awaiting it would wait forever, so they are freed instead. It stays Running.
    void Abandon() {
        std::vector<std::coroutine_handle<>> continuations;
        {
            std::lock_guard lock(mutex_);
            if (status_ != TaskStatus::Running) return;
            continuations.swap(continuations_);
        }
        for (auto continuation : continuations) DestroyOnMainThread(continuation);
    }

private:
    template <class Store>
    bool Finish(TaskStatus status, Store store) {
        std::vector<std::coroutine_handle<>> continuations;
        {
            std::lock_guard lock(mutex_);
            if (status_ != TaskStatus::Running) return false;
            store();
            status_ = status;
            continuations.swap(continuations_);
        }
        for (auto continuation : continuations) ResumeOnMainThread(continuation);
        return true;
    }

    mutable std::mutex mutex_;
    TaskStatus status_ = TaskStatus::Running;
    std::optional<Value> value_;
    std::exception_ptr error_;
    std::vector<std::coroutine_handle<>> continuations_;
};

}  // namespace Engine
