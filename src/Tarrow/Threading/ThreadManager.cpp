/*
 * Work from other threads is turned into closures on one shared queue, which the per-frame update
 * empties on the main thread. Calls already on that thread skip the queue. Starting and stopping a
 * routine travel the same way, so a stop queued after its start is handled after it, and the
 * ticket's handle is touched on the main thread only.
 */
#include "ThreadManager.h"

#include "Tarrow/Logging/Debug.h"
#include "engine/Routine.h"
#include "engine/Wait.h"
#include "platform/MainThreadQueue.h"

namespace Tarrow {

namespace {

// The routine form of an action handed over from another thread: run it, then yield once.
Engine::Routine ActionRoutine(ThreadManager::Action action) {
    action();
    co_await Engine::Wait::NextFrame();
}

}  // namespace

// Built on first use, which C++ makes thread-safe, so work can be queued before any component
// exists.
ThreadManager::SharedState& ThreadManager::State() {
    static SharedState state;
    return state;
}

bool ThreadManager::IsMainThread() {
    return Platform::MainThreadQueue::Instance().IsMainThread();
}

void ThreadManager::Enqueue(Action action) {
    auto& state = State();
    std::lock_guard lock(state.Lock);
    state.ExecutionQueue.push_back(std::move(action));
}

void ThreadManager::RunOnMainThread(Action action) {
    if (!action) return;
    if (IsMainThread()) {
        action();
        return;
    }
    // The ticket is dropped here, so a plain action can't be stopped once handed over.
    RunOnMainThread(ActionRoutine(std::move(action)));
}

ThreadManager::Ticket ThreadManager::RunOnMainThread(Engine::Routine routine) {
    if (!routine) return nullptr;
    auto ticket = std::make_shared<RoutineTicket>();
    if (IsMainThread()) {
        Start(ticket, std::move(routine));
        return ticket;
    }
    // std::function needs a copyable callable; the routine itself moves only.
    auto shared = std::make_shared<Engine::Routine>(std::move(routine));
    // The closure shares ownership of ticket and routine, keeping both alive until the drain even
    // if the caller lets go of the ticket.
    Enqueue([ticket, shared] { Start(ticket, std::move(*shared)); });
    return ticket;
}

void ThreadManager::StopRunningOnMainThread(const Ticket& ticket) {
    if (!ticket) return;
    if (IsMainThread()) {
        Stop(ticket);
        return;
    }
    Enqueue([ticket] { Stop(ticket); });
}

void ThreadManager::Start(const Ticket& ticket, Engine::Routine routine) {
    ThreadManager* host = Instance();
    if (!host) {
        Debug::LogError("ThreadManager: no component to run the routine on");
        return;
    }
    ticket->Handle = host->StartRoutine(std::move(routine));
}

void ThreadManager::Stop(const Ticket& ticket) {
    // An empty handle means the routine has not been started, so there is nothing to stop.
    if (!ticket->Handle) return;
    if (ThreadManager* host = UnsafeInstance()) host->StopRoutine(ticket->Handle);
}

void ThreadManager::Update() {
    std::deque<Action> batch;
    auto& state = State();
    {
        // The lock covers only the swap. Actions run without it, so one that queues work or asks
        // for the count doesn't deadlock on the non-recursive mutex.
        std::lock_guard lock(state.Lock);
        batch.swap(state.ExecutionQueue);
    }
    while (!batch.empty()) {
        Action action = std::move(batch.front());
        // Removed before it runs, so an action that throws is not put back and retried.
        batch.pop_front();
        try {
            action();
        } catch (...) {
            // The rest goes back to the front, ahead of anything queued meanwhile.
            std::lock_guard lock(state.Lock);
            state.ExecutionQueue.insert(state.ExecutionQueue.begin(), std::make_move_iterator(batch.begin()),
                                        std::make_move_iterator(batch.end()));
            throw;
        }
    }
}

size_t ThreadManager::QueuedCount() {
    auto& state = State();
    std::lock_guard lock(state.Lock);
    return state.ExecutionQueue.size();
}

}  // namespace Tarrow
