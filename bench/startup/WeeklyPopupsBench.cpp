// What the start-up's weekly-theme step adds: building both popups from their templates and closing
// them, in a fresh world each time.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Assets/AssetStore.h"
#include "engine/ManualClock.h"
#include "engine/Text/Font.h"
#include "engine/World.h"
#include "platform/LogSink.h"
#include "screens/weekly/WeeklyEventsManager.h"
#include "screens/weekly/WeeklyPopupTemplates.h"

namespace {

void BM_CreateWeeklyPopups(benchmark::State& state) {
    Platform::LogSink::Instance().SetEnabled(false);
    Engine::AssetStore assets(HEARTS_BUILD_ASSETS_DIR);
    auto font = Engine::Font::DejaVuSans();
    // Registration gets a plain pointer to the font; the local keeps the font alive until the
    // function returns, after the last popup is built.
    Hearts::WeeklyPopupTemplates::Register(assets, font.get());
    for (auto _ : state) {
        state.PauseTiming();
        // World construction and teardown lie outside the timing, so InitialiseWeeklyEvents and
        // one step are what counts. Nothing advances this clock, so the step runs at its starting
        // time.
        auto world = std::make_unique<Engine::World>(std::make_unique<Engine::ManualClock>());
        state.ResumeTiming();
        Hearts::WeeklyEventsManager::InitialiseWeeklyEvents(*world, assets);
        world->Step();
        state.PauseTiming();
        // Checked before the reset, while the world the popups were built in still exists.
        if (!Hearts::WeeklyEventsManager::weeklyChangeController() || !Hearts::WeeklyEventsManager::dynamicChangeController())
            state.SkipWithError("a popup was not made");
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateWeeklyPopups)->Unit(benchmark::kMillisecond);

}  // namespace
