// Saving and loading the game record while a game is in its last round: the record as the keyed store
// writes it (compact JSON of the object-graph serializer), then Base64 of it, and back.

#include <benchmark/benchmark.h>

#include "BotTable.h"
#include "Tarrow/Data/DataCache.h"
#include "game/GameData.h"

namespace {

using namespace Hearts;

// A game to 100 stopped in the middle of its last round's eighth trick.
GameState LastRoundRecord() {
    static HeartsLogic::RandomSource random(31);
    GameState state;
    state.Logic = std::make_shared<HeartsLogic::GameLogic>();
    HeartsLogic::GameLogic& game = *state.Logic;
    game.SetRandomSource(random);
    game.StartGame(100, true, true);
    HeartsLogic::GameLogic before;
    bool done = false;
    // Play the whole game once to learn how many rounds it lasts, then stop in the last one.
    HeartsLogic::GameLogic probe = game;
    HeartsLogic::RandomSource probeRandom = random;
    probe.SetRandomSource(probeRandom);
    BotTable::PlayOn(probe, HeartsBot::BotDifficultyType::Hard);
    const size_t rounds = probe.FinishedRoundScores().size();
    BotTable::PlayOn(game, HeartsBot::BotDifficultyType::Hard, [&](HeartsLogic::GameLogic& live) {
        if (done || live.FinishedRoundScores().size() + 1 != rounds || live.GetTable().Tricks().size() < 7)
            return;
        if (live.GetTable().CurrentTrick().Count() == 2) {
            before = live;
            done = true;
        }
    });
    *state.Logic = before;
    for (int i = 0; i < 4; ++i)
        state.SetPlayerName(HeartsLogic::SeatFromIndex(i), "Player " + std::to_string(i));
    return state;
}

void BM_SaveLastRound(benchmark::State& bench) {
    const GameState state = LastRoundRecord();
    for (auto _ : bench) {
        std::string stored = Tarrow::DataCache::EncodeBase64(GameData::SerializeState(state));
        benchmark::DoNotOptimize(stored);
    }
}
BENCHMARK(BM_SaveLastRound)->Unit(benchmark::kMicrosecond);

void BM_LoadLastRound(benchmark::State& bench) {
    const std::string stored = Tarrow::DataCache::EncodeBase64(GameData::SerializeState(LastRoundRecord()));
    for (auto _ : bench) {
        GameState loaded = GameData::DeserializeState(Tarrow::DataCache::DecodeBase64(stored));
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadLastRound)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
