// The app's start-up to the first frame of the game scene, headless on the offscreen back end with a
// manual clock: the services, the first scene, the consent press (first start) or the stored consent and
// saved game (later start), the library start, the record and the table. Frames are 1/60 s apart, so
// `frames` × 16.7 ms is the least the same start takes on a real clock.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "App.h"
#include "platform/LogSink.h"

namespace {

std::string FreshFolder() {
    std::string root = (std::filesystem::temp_directory_path() / "hearts-bench-XXXXXX").string();
    if (!::mkdtemp(root.data())) std::abort();
    return root;
}

// Argument 0: the offscreen back end that draws every frame; 1: none, to tell the drawing's share.
HeartsApp::App::Setup SetupIn(const std::string& folder, const benchmark::State& state) {
    HeartsApp::App::Setup setup;
    setup.DataDir = folder;
    setup.SourceAssets = HEARTS_ASSETS_DIR;
    setup.BuildAssets = HEARTS_BUILD_ASSETS_DIR;
    setup.BackEnd = state.range(0) == 0 ? Engine::RenderBackEnd::Offscreen : Engine::RenderBackEnd::None;
    return setup;
}

// Frames from the start until the table's first frame; -1 when it never comes.
int StartToTable(HeartsApp::App& app) {
    app.Start();
    for (int frame = 1; frame <= 1000; ++frame) {
        app.Step();
        if (app.ConsentShowing()) app.PressConsentAccept();
        if (app.AtTable()) return frame;
    }
    return -1;
}

void Report(benchmark::State& state, int frames) {
    if (frames < 0) state.SkipWithError("the table never opened");
    state.counters["frames"] = frames;
}

void BM_FirstStartToTable(benchmark::State& state) {
    Platform::LogSink::Instance().SetEnabled(false);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = FreshFolder();
        state.ResumeTiming();
        {
            HeartsApp::App app(SetupIn(folder, state));
            frames = StartToTable(app);
            state.PauseTiming();
            app.Quit();
        }
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    Report(state, frames);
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
    for (auto _ : state) {
        HeartsApp::App app(SetupIn(folder, state));
        frames = StartToTable(app);
        state.PauseTiming();
        app.Quit();
        state.ResumeTiming();
    }
    Report(state, frames);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LaterStartResumesAtTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
