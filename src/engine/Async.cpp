/*
 * Brings coroutine work back to the main thread: handles are resumed or destroyed there, and Delay
 * and Yield return tasks completed by a later callback.
 */
#include "engine/Async.h"

#include <utility>

#include "engine/TaskCompletionSource.h"
#include "engine/World.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"

namespace Engine {

namespace {

// Inline on the main thread, else through the continuation queue.
template <class Work>
void OnMainThread(Work work) {
    auto& queue = Platform::MainThreadQueue::Instance();
    if (queue.IsMainThread())
        work();
    else
        queue.Post(std::move(work));
}

}  // namespace

void ResumeOnMainThread(std::coroutine_handle<> continuation) {
    OnMainThread([continuation] { continuation.resume(); });
}

// Destroying a frame runs the destructors of its locals, which thus happens on the main thread
// too.
void DestroyOnMainThread(std::coroutine_handle<> continuation) {
    OnMainThread([continuation] { continuation.destroy(); });
}

Task<void> Delay(int milliseconds) {
    TaskCompletionSource<void> source;
    World* world = World::Current();
    if (!world) {
        Platform::LogSink::Instance().Error("Delay: no running world; the delay completes at once");
        source.TrySetResult();
    } else if (milliseconds <= 0) {
        source.TrySetResult();
    } else {
        // The callback keeps its own copy of the source, as the local one is gone when the time is
        // up.
        world->PostAfter(std::chrono::milliseconds(milliseconds), [source] { source.TrySetResult(); });
    }
    return source.GetTask();
}

Task<void> Yield() {
    TaskCompletionSource<void> source;
    // Posted even from the main thread, where OnMainThread would run inline and give no turn away.
    Platform::MainThreadQueue::Instance().Post([source] { source.TrySetResult(); });
    return source.GetTask();
}

}  // namespace Engine
