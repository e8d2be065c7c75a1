// A frame of the table with its panels, offscreen at 1080 x 2340: the bare table, the round results
// sliding in, and the score panel open, in one run so that the three compare.
#include <benchmark/benchmark.h>

#include <memory>

#include "TableBench.h"
#include "engine/Text/Font.h"
#include "screens/TablePanels.h"
#include "screens/panels/UiEndRoundPanel.h"
#include "screens/panels/UiEndRoundPanelAnim.h"
#include "screens/rewards/UiFlyingItems.h"
#include "screens/panels/UiScorePanel.h"

namespace {

// The table with its panels, dealt and settled.
struct PanelsTable {
    explicit PanelsTable(const char* name) : table(TableBench::DataFile("hearts_panels_bench", name)) {
        parts = Hearts::TablePanels::Build(*table.world, table.built, font.get(), false);
        table.Step(1.0 / 60);  // the controller deals at its start
        for (int i = 0; i < 600; ++i) table.Step(1.0 / 60);
    }
    void Draw() { table.Draw(ui.get()); }
    // The first frame of a picture decodes its images and sets its texts; the frames measured are the
    // ones after it.
    void Measure(benchmark::State& state) {
        Draw();
        for (auto _ : state) Draw();
    }

    TableBench table;
    std::unique_ptr<Engine::Font> font = Engine::Font::DejaVuSans();
    std::unique_ptr<Engine::Ui::UiRenderer> ui = table.MakeUiRenderer();
    Hearts::TablePanels::Parts parts;
};

void BM_BareTableFrame(benchmark::State& state) {
    PanelsTable table("bare.sqlite3");
    table.Measure(state);
}
BENCHMARK(BM_BareTableFrame)->Unit(benchmark::kMillisecond);

void BM_EndRoundPanelEntering(benchmark::State& state) {
    PanelsTable table("round.sqlite3");
    auto& animation = *table.parts.EndRound->Animation.Get();
    animation.ShowAnimation();
    // Half way through the slide, after the fade's delay.
    table.table.Step(Hearts::UiEndRoundPanelAnim::Delay + animation.AppearTime / 2);
    table.Measure(state);
}
BENCHMARK(BM_EndRoundPanelEntering)->Unit(benchmark::kMillisecond);

void BM_ScorePanelOpen(benchmark::State& state) {
    PanelsTable table("score.sqlite3");
    table.parts.Score->Show();
    table.table.Step(1);
    table.Measure(state);
}
BENCHMARK(BM_ScorePanelOpen)->Unit(benchmark::kMillisecond);

// Ten undo icons in the air at once, as the daily bonus flies them.
void BM_UndoIconsInFlight(benchmark::State& state) {
    PanelsTable table("icons.sqlite3");
    auto& items = *table.parts.Rewards.FlyingItems;
    items.MotionTime = 60;
    items.UndoAnimation.MotionInterval = 0.01f;
    items.Animate({200, 300, 0}, {900, 2000, 0}, "item_undo", 10);
    for (int i = 0; i < 30; ++i) table.table.Step(1.0 / 60);
    if (items.IconsInFlight() != 10) state.SkipWithError("the icons did not all take off");
    table.Measure(state);
}
BENCHMARK(BM_UndoIconsInFlight)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
