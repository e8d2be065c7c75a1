// The app's start-up to the first frame of the game scene, headless on the offscreen back end with a
// manual clock: the services, the first scene, the consent press (first start) or the stored consent and
// saved game (later start), the library start, the record and the table. Frames are 1/60 s apart, so
// `frames` × 16.7 ms is the least the same start takes on a real clock. `syncs` counts the preference
// store's commits on the way to the table.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "App.h"
#include "AppBenchSteps.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "platform/LogSink.h"
#include "platform/PreferenceStore.h"

namespace {

using AppBench::FreshFolder;
using AppBench::StartToTable;

// Argument 0: the offscreen back end that draws every frame; 1: none, to tell the drawing's share.
HeartsApp::App::Setup SetupIn(const std::string& folder, const benchmark::State& state) {
    return AppBench::SetupIn(
        folder, state.range(0) == 0 ? Engine::RenderBackEnd::Offscreen : Engine::RenderBackEnd::None);
}

void Report(benchmark::State& state, int frames, std::uint64_t syncs) {
    if (frames < 0) state.SkipWithError("the table never opened");
    state.counters["frames"] = frames;
    state.counters["syncs"] = static_cast<double>(syncs);
}

std::uint64_t Syncs() {
    const auto& store = Tarrow::ServiceLocator<Platform::PreferenceStore>::Instance();
    return store ? store->Commits() : 0;
}

void BM_FirstStartToTable(benchmark::State& state) {
    Platform::LogSink::Instance().SetEnabled(false);
    int frames = 0;
    std::uint64_t syncs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = FreshFolder();
        state.ResumeTiming();
        {
            HeartsApp::App app(SetupIn(folder, state));
            frames = StartToTable(app);
            state.PauseTiming();
            syncs = Syncs();
            app.Quit();
        }
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    Report(state, frames, syncs);
}
BENCHMARK(BM_FirstStartToTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LaterStartResumesAtTable(benchmark::State& state) {
    Platform::LogSink::Instance().SetEnabled(false);
    const std::string folder = FreshFolder();
    {
        // Consent given and a game kept in the record, as after an earlier session.
        HeartsApp::App app(SetupIn(folder, state));
        StartToTable(app);
        app.Quit();
    }
    int frames = 0;
    std::uint64_t syncs = 0;
    for (auto _ : state) {
        HeartsApp::App app(SetupIn(folder, state));
        frames = StartToTable(app);
        state.PauseTiming();
        syncs = Syncs();
        app.Quit();
        state.ResumeTiming();
    }
    Report(state, frames, syncs);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LaterStartResumesAtTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
