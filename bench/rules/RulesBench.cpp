// Speed of the rules engine: a random round and a first-playable game, with heap allocations counted.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "rules/GameLogic.h"
#include "rules/RandomSource.h"

namespace {
// Atomic because the replaced operator new below serves the whole process, so a thread other than
// the benchmark's may allocate at the same moment.
std::atomic<long> gAllocations{0};
}

// Replaces the global allocator for the whole binary. The default array form forwards here, so
// containers and arrays are counted too, while over-aligned allocations take another path and are
// not.
void* operator new(std::size_t size) {
    ++gAllocations;
    // malloc may answer a request for zero bytes with null, which would be taken for exhausted
    // memory, so at least one byte is asked for.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

using namespace HeartsLogic;

namespace {

// Each seat gives up distinct cards: a chosen card leaves the local hand at once, so the next
// draw, from one card fewer, cannot hit it again. PassCards runs only after every seat has chosen.
void PassRandom(GameLogic& game, IRandomSource& random) {
    for (Player& p : game.Players()) {
        Deck hand = p.Hand();
        for (int i = 0; i < GameLogic::PassCardsCount; ++i) {
            const int index = random.NextInt(hand.Count());
            game.SetPassCard(p, hand[index]);
            hand.RemoveAt(index);
        }
    }
    game.PassCards();
}

// 52 plays; returns the heap allocations made while playing.
long PlayRound(GameLogic& game, IRandomSource* random) {
    // The counter is never reset. Only the difference counts, which leaves out the deal and the
    // pass.
    const long before = gAllocations.load();
    for (int turn = 0; turn < Deck::CardsNum; ++turn) {
        Player& p = game.GetCurrentPlayer();
        const Deck playable = game.GetPlayableCards(p);
        // Without a random source the first playable card is taken, which needs the list to be
        // non-empty at every turn.
        game.SetPlayCard(p, playable[random ? random->NextInt(playable.Count()) : 0]);
        game.PlayTurn(p);
        game.FinishTurn();
    }
    return gAllocations.load() - before;
}

void BM_RandomRound(benchmark::State& state) {
    RandomSource random(1);
    long playAllocations = 0, rounds = 0;
    for (auto _ : state) {
        GameLogic game;
        game.SetRandomSource(random);
        game.StartGame(1000, true, true);
        PassRandom(game, random);
        playAllocations += PlayRound(game, &random);
        ++rounds;
        benchmark::DoNotOptimize(game.Score());
    }
    // The cast comes before the division so that fractions survive: 10 allocations over 4 rounds
    // give 2.5, not 2.
    state.counters["allocs_in_play_per_round"] = static_cast<double>(playAllocations) / rounds;
}
BENCHMARK(BM_RandomRound);

void BM_FirstPlayableGameTo100(benchmark::State& state) {
    RandomSource random(2);
    long roundsPlayed = 0, games = 0;
    for (auto _ : state) {
        GameLogic game;
        game.SetRandomSource(random);
        game.StartGame(100, true, true);
        while (true) {
            // Not every round has a pass, so the step is asked for first. The picks stay random
            // here although the plays do not, which makes the games differ.
            if (game.PassStep()) PassRandom(game, random);
            PlayRound(game, nullptr);
            ++roundsPlayed;
            if (game.GameFinished()) break;
            game.StartRound();
        }
        ++games;
        benchmark::DoNotOptimize(game.GameWinner());
    }
    state.counters["rounds_per_game"] = static_cast<double>(roundsPlayed) / games;
}
BENCHMARK(BM_FirstPlayableGameTo100);

}  // namespace

BENCHMARK_MAIN();
