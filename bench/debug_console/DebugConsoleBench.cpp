// One line through the engine log with the in-app console up (the library's overlay on a debug device),
// from the main thread and from a worker; and the frame that takes a frame's share of 1,000 lines a
// second (17 at 60 frames a second), with the console's window shut and open.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <thread>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/InAppConsole/DebugConsoleManager.h"
#include "Tarrow/Modules/InAppConsole/InAppConsoleOverlay.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Console/LogConsoleManager.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"

namespace {

using Tarrow::Modules::InAppConsole::DebugConsoleManager;

constexpr int LinesPerFrame = 17;

class Console {
public:
    Console() {
        Platform::MainThreadQueue::Instance().BindMainThread();
        auto& sink = Platform::LogSink::Instance();
        sink.SetEnabled(true);
        sink.SetEcho(false);
        sink.StopCapture();
        auto clock = std::make_unique<Engine::ManualClock>();
        clock_ = clock.get();
        world_ = std::make_unique<Engine::World>(std::move(clock));
        assets_ = std::make_shared<Engine::AssetStore>(".");
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(assets_);
        Tarrow::Modules::InAppConsole::InAppConsoleOverlay::Register(*assets_, nullptr);
        Tarrow::ThreadManager::Create();
        DebugConsoleManager::SetupRequirements();
        Step();
    }
    ~Console() {
        world_.reset();
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
    }
    void Step() {
        clock_->AdvanceSeconds(1.0 / 60);
        world_->Step();
    }
    Engine::LogConsoleManager& Manager() { return *Engine::LogConsoleManager::Instance(); }

private:
    Engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine::World> world_;
    std::shared_ptr<Engine::AssetStore> assets_;
};

void BM_ErrorFromMainThread(benchmark::State& state) {
    Console console;
    for (auto _ : state) Tarrow::Debug::LogError("An error on the main thread");
}
BENCHMARK(BM_ErrorFromMainThread);

void BM_LineFromMainThread(benchmark::State& state) {
    Console console;
    for (auto _ : state) Tarrow::Debug::Log("A line on the main thread");
}
BENCHMARK(BM_LineFromMainThread);

// Per line, from a worker writing a frame's share; the popup routines it queued run outside the timing.
void BM_ErrorFromWorker(benchmark::State& state) {
    Console console;
    for (auto _ : state) {
        std::thread worker([] {
            for (int i = 0; i < 1000; ++i) Tarrow::Debug::LogError("An error on a worker");
        });
        worker.join();
        state.PauseTiming();
        console.Step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ErrorFromWorker)->Unit(benchmark::kMicrosecond);

// The frame after a frame's share of errors from a worker.
void BM_FrameAfterWorkerErrors(benchmark::State& state) {
    Console console;
    if (state.range(0) != 0) console.Manager().OpenWindow();
    for (auto _ : state) {
        state.PauseTiming();
        std::thread worker([] {
            for (int i = 0; i < LinesPerFrame; ++i) Tarrow::Debug::LogError("An error on a worker");
        });
        worker.join();
        state.ResumeTiming();
        console.Step();
    }
}
BENCHMARK(BM_FrameAfterWorkerErrors)->Arg(0)->Arg(1)->ArgName("window")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
