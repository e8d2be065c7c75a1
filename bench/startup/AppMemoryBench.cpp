// The app's resident memory, headless on the offscreen back end, read from the process's own status:
// at the consent screen of a first start, and at the table once it has drawn a few frames. `peak_mb` is
// the most the process ever held (VmHWM), `now_mb` what it holds then (VmRSS). Run one case per process
// (--benchmark_filter), since the peak is the whole process's.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "App.h"
#include "AppBenchSteps.h"
#include "platform/LogSink.h"

namespace {

// A "VmRSS:  1234 kB" line of /proc/self/status in megabytes; -1 when it is not there.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return -1;
}

void Report(benchmark::State& state) {
    state.counters["peak_mb"] = StatusMegabytes("VmHWM");
    state.counters["now_mb"] = StatusMegabytes("VmRSS");
}

void BM_MemoryAtConsent(benchmark::State& state) {
    Platform::LogSink::Instance().SetEnabled(false);
    const std::string folder = AppBench::FreshFolder();
    for (auto _ : state) {
        HeartsApp::App app(AppBench::SetupIn(folder, Engine::RenderBackEnd::Offscreen));
        app.Start();
        for (int i = 0; i < 200 && !app.ConsentShowing(); ++i) app.Step();
        for (int i = 0; i < 10; ++i) app.Step();
        if (!app.ConsentShowing()) state.SkipWithError("no consent screen");
        Report(state);
        app.Quit();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MemoryAtConsent)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MemoryAtTable(benchmark::State& state) {
    Platform::LogSink::Instance().SetEnabled(false);
    const std::string folder = AppBench::FreshFolder();
    for (auto _ : state) {
        HeartsApp::App app(AppBench::SetupIn(folder, Engine::RenderBackEnd::Offscreen));
        if (AppBench::StartToTable(app) < 0) state.SkipWithError("the table never opened");
        // The deal played out, then the table as it waits for South.
        for (int i = 0; i < 600; ++i) app.Step();
        Report(state);
        app.Quit();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MemoryAtTable)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
