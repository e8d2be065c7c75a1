// A frame of the table with its panels, offscreen at 1080 x 2340: the bare table, the round results
// sliding in, the score panel open, and the frames that open the mini store (eight games) and the
// more-games strip, with those panels' animating frames, in one run so that they compare.
#include <benchmark/benchmark.h>

#include <memory>

#include "TableBench.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"
#include "Tarrow/Modules/CrossPromotion/SortingProviders/AsIsSortingProvider.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanel.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"
#include "screens/panels/UiEndGamePanel.h"
#include "engine/Text/Font.h"
#include "screens/TablePanels.h"
#include "screens/panels/UiEndRoundPanel.h"
#include "screens/panels/UiEndRoundPanelAnim.h"
#include "screens/rewards/UiFlyingItems.h"
#include "screens/panels/UiScorePanel.h"

namespace {

namespace CrossPromotion = Tarrow::Modules::CrossPromotion;

// Eight of the maker's games with their baked pictures.
class EightGames final : public CrossPromotion::ResourceProviders::IResourceProvider {
public:
    EightGames() {
        const char* pictures[] = {"spades", "solitaire", "gin_rummy", "euchre", "cribbage", "mahjong", "sudoku",
                                  "checkers"};
        for (const char* picture : pictures) {
            auto game = std::make_shared<CrossPromotion::CrossPromoAssetDatabase::GameEntry>();
            game->Id = std::string("com.tarrow.") + picture;
            game->AppName = picture;
            game->Icon = Engine::Ui::Sprite{std::string("CrossPromo/") + picture, {0, 0, 192, 192}};
            entries_.push_back(game);
        }
    }
    const CrossPromotion::CrossPromoAssetDatabase::GameEntries* Entries() const override { return &entries_; }
    std::string TypeName() const override { return "EightGames"; }

private:
    CrossPromotion::CrossPromoAssetDatabase::GameEntries entries_;
};

// The table with its panels, dealt and settled.
struct PanelsTable {
    explicit PanelsTable(const char* name) : table(TableBench::DataFile("hearts_panels_bench", name)) {
        CrossPromotion::CrossPromo::CreateInstance()->Initialize(
            std::make_shared<EightGames>(), std::make_shared<CrossPromotion::SortingProviders::AsIsSortingProvider>());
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

using CrossPromotion::Ui::MoreGamesIconsPanel::UiMoreGamesIconsPanel;
using CrossPromotion::Ui::MoreGamesMiniStore::UiMiniStoreIconsPanel;

// Each measured frame opens the mini store: the open, the frame's step and its picture.
void BM_MiniStoreOpeningFrame(benchmark::State& state) {
    PanelsTable table("store.sqlite3");
    auto& store = *UiMiniStoreIconsPanel::Instance();
    store.Open(nullptr, true);
    table.table.Step(3);
    table.Draw();
    for (auto _ : state) {
        state.PauseTiming();
        store.Close(true, true);
        table.table.Step(1.0 / 60);
        state.ResumeTiming();
        store.Open(nullptr, true);
        table.table.Step(1.0 / 60);
        table.Draw();
    }
}
BENCHMARK(BM_MiniStoreOpeningFrame)->Unit(benchmark::kMillisecond);

// Half way through the icons' pop-in, every frame drawn as it stands.
void BM_MiniStoreAnimating(benchmark::State& state) {
    PanelsTable table("store-motion.sqlite3");
    auto& store = *UiMiniStoreIconsPanel::Instance();
    store.Open(nullptr, true);
    table.table.Step(0.6);
    table.Measure(state);
}
BENCHMARK(BM_MiniStoreAnimating)->Unit(benchmark::kMillisecond);

// The end-of-game panel up with the strip shut: what the strip's frames add to.
void BM_EndGamePanelFrame(benchmark::State& state) {
    PanelsTable table("end-game.sqlite3");
    table.parts.EndGame->Show();
    table.table.Step(3);
    UiMoreGamesIconsPanel::Instance()->Close(true, true);
    table.table.Step(1.0 / 60);
    table.Measure(state);
}
BENCHMARK(BM_EndGamePanelFrame)->Unit(benchmark::kMillisecond);

// The end-of-game panel up; each measured frame opens the strip.
void BM_StripOpeningFrame(benchmark::State& state) {
    PanelsTable table("strip.sqlite3");
    table.parts.EndGame->Show();
    table.table.Step(3);
    auto& strip = *UiMoreGamesIconsPanel::Instance();
    table.Draw();
    for (auto _ : state) {
        state.PauseTiming();
        strip.Close(true, true);
        table.table.Step(1.0 / 60);
        state.ResumeTiming();
        strip.Open(true);
        table.table.Step(1.0 / 60);
        table.Draw();
    }
}
BENCHMARK(BM_StripOpeningFrame)->Unit(benchmark::kMillisecond);

void BM_StripAnimating(benchmark::State& state) {
    PanelsTable table("strip-motion.sqlite3");
    table.parts.EndGame->Show();
    table.table.Step(1.6);  // opened at 1 s: icons popping in, the row scrolling
    if (!UiMoreGamesIconsPanel::Instance() || !UiMoreGamesIconsPanel::Instance()->IsOpen())
        state.SkipWithError("the strip did not open");
    table.Measure(state);
}
BENCHMARK(BM_StripAnimating)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
