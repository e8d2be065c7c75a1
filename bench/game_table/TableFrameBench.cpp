// A frame of the table in the middle of a trick animation, offscreen at 1080 x 2340, and the start-up of
// the game scene to its first drawn frame, headless.
#include <benchmark/benchmark.h>

#include "TableBench.h"
#include "game/session/GameController.h"
#include "game/session/GameTasks.h"

namespace {

std::string DataFile(const char* name) {
    return TableBench::DataFile("hearts_table_bench", name);
}

void BM_TableFrameMidTrick(benchmark::State& state) {
    TableBench table(DataFile("frame.sqlite3"));
    table.Step(1.0 / 60);  // the controller deals at its start
    auto& game = *Hearts::GameController::Instance()->Logic();
    auto* tasks = Hearts::GameTasks::Instance();
    // Pass the first three cards, then wait for a card in flight to the table.
    for (int i = 0; i < 20000; ++i) {
        table.Step(1.0 / 60);
        if (tasks->IsFurtherTask()) continue;
        auto& me = game.Players().front();
        if (game.PassStep() && me.PassCards().Count() < 3) {
            for (int c = 0; me.PassCards().Count() < 3; ++c) game.SetPassCard(me, me.Hand()[c]);
            game.PassCards();
        }
        if (!game.PassStep() && game.GetTable().CurrentTrick().Count() >= 2) break;
    }
    for (auto _ : state) table.Draw();
}
BENCHMARK(BM_TableFrameMidTrick)->Unit(benchmark::kMillisecond);

void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        TableBench table(DataFile("startup.sqlite3"));
        table.Step(1.0 / 60);
        table.Draw();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
