#include "engine/Async.h"

#include "engine/TaskCompletionSource.h"
#include "engine/World.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"

namespace Engine {

void ResumeOnMainThread(std::coroutine_handle<> continuation) {
    auto& queue = Platform::MainThreadQueue::Instance();
    if (queue.IsMainThread())
        continuation.resume();
    else
        queue.Post([continuation] { continuation.resume(); });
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
        world->PostAfter(std::chrono::milliseconds(milliseconds), [source] { source.TrySetResult(); });
    }
    return source.GetTask();
}

Task<void> Yield() {
    TaskCompletionSource<void> source;
    Platform::MainThreadQueue::Instance().Post([source] { source.TrySetResult(); });
    return source.GetTask();
}

}  // namespace Engine
