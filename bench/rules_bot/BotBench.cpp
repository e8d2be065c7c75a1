// One decision per level on mid-round tables, and complete games between four Hard players.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "rules/RandomSource.h"
#include "rules/bot/BotLogic.h"
#include "rules/bot/BotMatch.h"

using namespace HeartsBot;

namespace {
// A seeded game played by Normal players up to the given trick of its second round (a left pass
// comes first), then stopped with a seat to play.
struct MidRound {
    // Declared before the game, which is handed a reference to it, so it is constructed first and
    // destroyed last.
    RandomSource random;
    GameLogic game;

    MidRound(uint64_t seed, int tricks) : random(seed) {
        game.SetRandomSource(random);
        game.StartGame(100, true, true);
        // The bots are added in the order of Players() but looked up by SeatIndex, so the two
        // orders must agree.
        std::vector<BotLogic> bots;
        for (const Player& p : game.Players()) bots.emplace_back(p, BotDifficultyType::Normal);
        // Every seat chooses from its dealt hand before PassCards runs, so no choice can depend on
        // cards received.
        for (Player& p : game.Players())
            for (Card c : bots[SeatIndex(p.SeatType())].GetPassCards(game)) game.SetPassCard(p, c);
        game.PassCards();
        // The extra turn leaves a trick begun: with 5 tricks and four seats, 5 * 4 + 1 = 21 cards
        // are played, so the next seat has to answer a lead rather than make one.
        for (int turn = 0; turn < tricks * NumSeats + 1; ++turn) {
            Player& p = game.GetCurrentPlayer();
            game.SetPlayCard(p, bots[SeatIndex(p.SeatType())].GetCardToPlay(game));
            game.PlayTurn(p);
            game.FinishTurn();
        }
    }
};

void BM_GetCardToPlay(benchmark::State& state) {
    const auto level = static_cast<BotDifficultyType>(state.range(0));
    // Held by pointer so that a growing vector moves only the pointers, and each game's random
    // source keeps its address.
    std::vector<std::unique_ptr<MidRound>> tables;
    for (uint64_t seed = 1; seed <= 16; ++seed) tables.push_back(std::make_unique<MidRound>(seed, 5));
    size_t i = 0;
    for (auto _ : state) {
        MidRound& table = *tables[i++ % tables.size()];
        // Building the bot is part of the measured time. The chosen card is never played, so a
        // table offers the same decision each time the index comes round to it, every 16
        // iterations.
        BotLogic bot(table.game.GetCurrentPlayer(), level);
        benchmark::DoNotOptimize(bot.GetCardToPlay(table.game));
    }
}
BENCHMARK(BM_GetCardToPlay)->ArgName("level")->DenseRange(0, 2);

void BM_GetPassCards(benchmark::State& state) {
    const auto level = static_cast<BotDifficultyType>(state.range(0));
    std::vector<std::unique_ptr<GameLogic>> games;
    std::vector<std::unique_ptr<RandomSource>> sources;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        sources.push_back(std::make_unique<RandomSource>(seed));
        games.push_back(std::make_unique<GameLogic>());
        // The source has to be set before StartGame for the seed to decide the deal.
        games.back()->SetRandomSource(*sources.back());
        games.back()->StartGame(100, true, true);
    }
    size_t i = 0;
    for (auto _ : state) {
        GameLogic& game = *games[i++ % games.size()];
        // The index has already moved on in the line above, so game 0 is paired with seat 1 and
        // game 3 with seat 0. As 16 is a multiple of the four seats, each game is asked for the
        // same seat on every pass.
        BotLogic bot(game.Players()[i % NumSeats], level);
        benchmark::DoNotOptimize(bot.GetPassCards(game));
    }
}
BENCHMARK(BM_GetPassCards)->ArgName("level")->DenseRange(0, 2);

void BM_HardGameTo100(benchmark::State& state) {
    BotMatch match(
        {{BotDifficultyType::Hard, BotDifficultyType::Hard, BotDifficultyType::Hard, BotDifficultyType::Hard},
         100,
         true,
         true});
    // Each iteration plays another seed, so the result is an average over different games and the
    // number of iterations decides which games are in it.
    uint64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(match.Play(seed++));
}
BENCHMARK(BM_HardGameTo100)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
