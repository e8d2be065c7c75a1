#pragma once
// Hands work from any thread to the main thread: at once when the caller is on the main thread,
// otherwise through a lock-guarded queue that the per-frame drain empties.

#include <deque>
#include <functional>
#include <mutex>
#include <string_view>

namespace Tarrow {

class ThreadManager {
public:
    static constexpr std::string_view kFullTypeName = "Tarrow.ThreadManager";
    using Action = std::function<void()>;

    static bool IsMainThread();

    // Nothing for an empty action. On the main thread it runs inside the call; from another thread it
    // runs in a later per-frame drain, in arrival order.
    static void RunOnMainThread(Action action);

    // Runs everything queued before the drain began. Work queued meanwhile waits for the next drain. A
    // failing action is logged and ends only itself, as a failing routine would.
    static void DrainQueue();
    static size_t QueuedCount();

private:
    struct SharedState {
        std::mutex Lock;
        std::deque<Action> ExecutionQueue;
    };
    static SharedState& State();
};

}  // namespace Tarrow
