// Costs of the library core's per-frame paths: raising a hub event, the main-thread hand-over (one frame
// that drains the work of another thread), hashing.

#include <benchmark/benchmark.h>

#include <thread>

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "Tarrow/Utilities/MD5.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"

namespace {

void RaiseCountedEventWithFourListeners(benchmark::State& state) {
    // A hub of its own, so listeners attached to the shared instance elsewhere don't add to the
    // cost. The lambdas write to `calls` by reference, and its value is read after the loop so the
    // increments can't be optimized away.
    Tarrow::EventManager hub;
    int calls = 0;
    for (int i = 0; i < 3; ++i) hub.OnImpressionBanner.Subscribe(Tarrow::Event<>::Listener([&] { ++calls; }));
    for (auto _ : state) hub.EmitImpressionBanner();
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(RaiseCountedEventWithFourListeners);

// One iteration is one frame: a worker queues `count` closures with the timer paused, then a step
// of the world runs them on this thread. Only the clock's advance and the step are timed, so the
// cost of queueing and of starting a thread stays out.
void QueueFromAnotherThreadAndDrain(benchmark::State& state) {
    Platform::MainThreadQueue::Instance().BindMainThread();
    Platform::LogSink::Instance().SetEcho(false);
    auto clock = std::make_unique<Engine::ManualClock>();
    // Taken before the move: the world owns the clock from then on, and this pointer is good only
    // while the world lives.
    auto* manual = clock.get();
    Engine::World world(std::move(clock));
    Tarrow::ThreadManager::Create();
    const auto count = state.range(0);
    long ran = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The join puts the whole batch in the queue before the step begins. It also means `ran`
        // can be a plain long, since the closures that raise it run later, on the main thread.
        std::thread([&] {
            for (long i = 0; i < count; ++i) Tarrow::ThreadManager::RunOnMainThread([&] { ++ran; });
        }).join();
        state.ResumeTiming();
        manual->AdvanceSeconds(1.0 / 60);
        world.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(QueueFromAnotherThreadAndDrain)->Arg(100);

void Md5OfCacheFileName(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Tarrow::MD5::Hash("https://cdn.example.com/promo/icon_512.png"));
}
BENCHMARK(Md5OfCacheFileName);

}  // namespace
