// Saving and loading the game record while a game is in its last round: the record as the keyed store
// writes it (compact JSON of the object-graph serializer), then Base64 of it, and back; and the whole
// write made after every trick (into the keyed store and committed to its file). For that one read the
// CPU column: the real time adds the wait for the disk sync.

#include <benchmark/benchmark.h>

#include <memory>

#include "BotTable.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "TempFolder.h"
#include "game/record/GameData.h"
#include "platform/PreferenceStore.h"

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

// What GameData::SaveStateAndFlush does at the end of a trick, with the store holding what a player's
// store holds besides the record (the key list and a few dozen small entries): the record into the
// keyed store, and with `commit` also the store's commit to its file (whose fsync the CPU time partly
// includes, as kernel time).
void WriteAfterTrick(benchmark::State& bench, bool commit) {
    const TempFolder folder;
    using Locator = Tarrow::ServiceLocator<Platform::PreferenceStore>;
    auto store = std::make_shared<Platform::PreferenceStore>(folder / Platform::PreferenceStore::kFileName);
    Locator::SetInstance(store);
    for (int i = 0; i < 40; ++i) Tarrow::DataCache::SaveString("entry_" + std::to_string(i), "value");
    store->Save();
    GameState state = LastRoundRecord();
    for (auto _ : bench) {
        Tarrow::DataCache::SaveString("hearts_game_state", GameData::SerializeState(state));
        // The flush behind DataCache::Storage().Save(), which reports nothing.
        if (commit && !store->Save()) bench.SkipWithError("the store did not save");
    }
    Locator::SetInstance(nullptr);
}

void BM_WriteAfterTrick(benchmark::State& bench) {
    WriteAfterTrick(bench, false);
}
BENCHMARK(BM_WriteAfterTrick)->Unit(benchmark::kMicrosecond);

void BM_WriteAndCommitAfterTrick(benchmark::State& bench) {
    WriteAfterTrick(bench, true);
}
BENCHMARK(BM_WriteAndCommitAfterTrick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
