// The app idle at the table, waiting for the player's first pick, headless on the offscreen back end
// (the software rasterizer, as a window without a graphics card has it) on a manual clock: the process's
// CPU time over ten simulated seconds of 60 frames each. `core_share` is that time over the ten seconds,
// so 0.02 is 2 % of one core; `frames_drawn` counts the frames that reached the rasterizer. Argument 1
// draws every frame whether or not it changed, as the app did before it skipped unchanged ones.
// BM_IdleTableFrame times one idle frame of that table; argument 1 walks the scene's drawing anyway, as
// every idle frame did before a frame with nothing changed skipped it.

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "App.h"
#include "AppBenchSteps.h"
#include "game/session/GameTasks.h"
#include "platform/LogSink.h"

namespace {

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The dealt table waiting for South, its deal and animations over; false (the benchmark skipped) when the
// table never opened.
bool OpenIdleTable(HeartsApp::App& app, benchmark::State& state) {
    if (AppBench::StartToTable(app) < 0) {
        state.SkipWithError("the table never opened");
        return false;
    }
    for (int i = 0; i < 6000 && Hearts::GameTasks::Instance()->IsFurtherTask(); ++i) app.Step();
    for (int i = 0; i < 120; ++i) app.Step();
    return true;
}

void BM_IdleTableTenSeconds(benchmark::State& state) {
    Platform::LogSink::Instance().SetEnabled(false);
    const std::string folder = AppBench::FreshFolder();
    {
        HeartsApp::App app(AppBench::SetupIn(folder, Engine::RenderBackEnd::Offscreen));
        if (!OpenIdleTable(app, state)) return;
        constexpr int kFrames = 600;
        double cpu = 0;
        int64_t drawn = 0;
        for (auto _ : state) {
            const int64_t before = app.Frames().FramesPassed();
            const double start = ProcessCpuSeconds();
            for (int i = 0; i < kFrames; ++i) {
                if (state.range(0) == 1) app.Frames().Invalidate();
                app.Step();
            }
            cpu = ProcessCpuSeconds() - start;
            drawn = app.Frames().FramesPassed() - before;
        }
        state.counters["core_share"] = cpu / (kFrames / 60.0);
        state.counters["frames_drawn"] = static_cast<double>(drawn);
        app.Quit();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_IdleTableTenSeconds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IdleTableFrame(benchmark::State& state) {
    Platform::LogSink::Instance().SetEnabled(false);
    const std::string folder = AppBench::FreshFolder();
    {
        HeartsApp::App app(AppBench::SetupIn(folder, Engine::RenderBackEnd::Offscreen));
        if (!OpenIdleTable(app, state)) return;
        for (auto _ : state) {
            if (state.range(0) == 1) app.World().NoteDrawnChange();
            app.Step();
        }
        app.Quit();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_IdleTableFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
