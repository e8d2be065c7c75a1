#include "ThreadManager.h"

#include "Tarrow/Logging/Debug.h"
#include "platform/MainThreadQueue.h"

namespace Tarrow {

ThreadManager::SharedState& ThreadManager::State() {
    static SharedState state;
    return state;
}

bool ThreadManager::IsMainThread() {
    return Platform::MainThreadQueue::Instance().IsMainThread();
}

void ThreadManager::RunOnMainThread(Action action) {
    if (!action) return;
    if (IsMainThread()) {
        action();
        return;
    }
    auto& state = State();
    std::lock_guard lock(state.Lock);
    state.ExecutionQueue.push_back(std::move(action));
}

void ThreadManager::DrainQueue() {
    std::deque<Action> batch;
    {
        auto& state = State();
        std::lock_guard lock(state.Lock);
        batch.swap(state.ExecutionQueue);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogError("ThreadManager: a queued action failed with an unknown error");
        }
    }
}

size_t ThreadManager::QueuedCount() {
    auto& state = State();
    std::lock_guard lock(state.Lock);
    return state.ExecutionQueue.size();
}

}  // namespace Tarrow
