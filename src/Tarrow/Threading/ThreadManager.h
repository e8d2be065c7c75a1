#pragma once
// Hands work from any thread to the main thread: at once when the caller is on the main thread,
// otherwise through a lock-guarded queue that the ThreadManager component drains in every per-frame
// update. Work queued before the component exists waits for its first update.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "Tarrow/Framework/PersistentSingletonComponent.h"
#include "engine/RoutineHandle.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Tarrow {

class ThreadManager : public PersistentSingletonComponent<ThreadManager> {
    ENGINE_TYPE_NAME("Tarrow.ThreadManager")

public:
    using Action = std::function<void()>;

    // Names a routine handed to the dispatcher, so it can be stopped from any thread. The handle is set
    // when the routine starts, on the main thread, and read there only.
    struct RoutineTicket {
        Engine::RoutineHandle Handle;
    };
    using Ticket = std::shared_ptr<RoutineTicket>;

    static bool IsMainThread();

    // Nothing for an empty action. On the main thread it runs inside the call; from another thread it
    // runs as the first step of a routine on the component during a later drain, in arrival order.
    static void RunOnMainThread(Action action);
    // Starts the routine on the component (its first step inside the call on the main thread; from
    // another thread in a later drain). None for an empty routine.
    static Ticket RunOnMainThread(Engine::Routine routine);
    // Stops a routine handed over before; one that has ended or not started yet is left as it is.
    static void StopRunningOnMainThread(const Ticket& ticket);

    static size_t QueuedCount();

protected:
    // The per-frame drain: everything queued before it began runs now; work queued meanwhile waits
    // for the next frame. A failure escaping a queued action ends the drain; the rest runs next frame.
    void Update() override;

private:
    static void Enqueue(Action action);
    static void Start(const Ticket& ticket, Engine::Routine routine);
    static void Stop(const Ticket& ticket);

    struct SharedState {
        std::mutex Lock;
        std::deque<Action> ExecutionQueue;
    };
    static SharedState& State();
};

}  // namespace Tarrow
