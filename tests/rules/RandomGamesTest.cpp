// Seeded random legal games: the invariants that must hold whatever the cards.

#include <gtest/gtest.h>

#include "RulesTestSupport.h"
#include "rules/RandomSource.h"

using namespace HeartsTest;

namespace {

// Holds a reference to the game and checks it between moves, so the game must outlive the checker.
// A failed ASSERT leaves only the method it is in; the caller carries on.
struct InvariantChecker {
    GameLogic& game;

    void CardsConserved() const {
        Deck all;
        for (const Player& p : game.Players()) {
            all.AddRange(p.Hand());
            all.AddRange(p.CollectedCards());
        }
        // A played card has left its hand but is not collected until the trick ends, so the open
        // trick has to be counted too.
        all.AddRange(game.GetTable().CurrentTrick().GetCards());
        ASSERT_EQ(all.Count(), Deck::CardsNum);
        // The right count together with every position present rules out lost and doubled cards
        // alike.
        for (int pos = 0; pos < Deck::CardsNum; ++pos) ASSERT_TRUE(all.HasCard(Card::FromPosition(pos)));
    }

    void RoundPointsAddUp(const RoundScore& score) const {
        int sum = 0, shooters = 0, jackBonus = 0;
        for (const auto& [seat, entry] : score.Players()) {
            sum += entry.Round;
            shooters += entry.ShootTheMoon;
            if (entry.JackOfDiamonds) jackBonus += GameLogic::ScoreForJackOfDiamonds;
        }
        // With a moon three seats get 26 each, 78 in all; otherwise the points add up to 26. A
        // scored jack takes 10 off either sum, giving 68 or 16.
        const int expected = (shooters ? 3 * GameLogic::ScoreForShootTheMoon : GameLogic::ScoreTotal) + jackBonus;
        ASSERT_EQ(sum, expected);
    }
};

// Plays one complete game in which the seed decides both the deal and every choice, so a failing
// seed can be replayed.
void PlayRandomGame(uint64_t seed, bool moon, bool jack, int goal, bool checkRefusals) {
    RandomSource random(seed);
    GameLogic game;
    game.SetRandomSource(random);
    game.StartGame(goal, moon, jack);
    InvariantChecker check{game};
    int rounds = 0;
    while (!game.GameFinished()) {
        ASSERT_LT(rounds, 200) << "game never ends";
        if (game.PassStep()) {
            for (Player& p : game.Players()) {
                // Picks are drawn from a copy, and each pick is removed from it, so the three
                // passed cards differ.
                Deck hand = p.Hand();
                for (int i = 0; i < GameLogic::PassCardsCount; ++i) {
                    int index = random.NextInt(hand.Count());
                    game.SetPassCard(p, hand[index]);
                    hand.RemoveAt(index);
                }
            }
            game.PassCards();
        }
        // Each turn plays one card, so this many turns use up all four hands and end the round.
        for (int turn = 0; turn < Deck::CardsNum; ++turn) {
            Player& p = game.GetCurrentPlayer();
            const Deck playable = game.GetPlayableCards(p);
            ASSERT_GT(playable.Count(), 0);
            const Card card = playable[random.NextInt(playable.Count())];
            // Any card outside the playable set must be refused, with nothing changed.
            for (Card other : p.Hand()) {
                if (!checkRefusals || playable.HasCard(other)) continue;
                EXPECT_THROW(game.SetPlayCard(p, other), GameLogicException);
                // A refused card must leave the player without a selection.
                ASSERT_FALSE(p.PlayCard().has_value());
            }
            game.SetPlayCard(p, card);
            game.PlayTurn(p);
            game.FinishTurn();
            check.CardsConserved();
        }
        ASSERT_TRUE(game.RoundFinished());
        check.RoundPointsAddUp(game.Score());
        ++rounds;
        if (!game.GameFinished()) game.StartRound();
    }
    ASSERT_EQ(game.GetRoundIndex(), rounds);
    // The lowest total wins, so no seat may be below the winner, while at least one seat must have
    // reached the goal.
    int best = game.Score().GetScoreData(game.GameWinner()).Total;
    bool reached = false;
    for (const auto& [seat, entry] : game.Score().Players()) {
        EXPECT_GE(entry.Total, best);
        reached = reached || entry.Total >= goal;
    }
    EXPECT_TRUE(reached);
}

}  // namespace

TEST(RandomGamesTest, ThousandsOfSeededGamesKeepTheInvariants) {
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        // Every six seeds cover all four rule combinations: 1 has neither, 2 the moon, 3 the jack
        // and 6 both.
        const bool moon = seed % 2 == 0, jack = seed % 3 == 0;
        PlayRandomGame(seed, moon, jack, 100, seed % 10 == 0);
        // A fatal failure inside PlayRandomGame only returns from that function, so it is checked
        // here to stop at the first bad seed.
        if (HasFatalFailure()) FAIL() << "seed " << seed;
    }
}

TEST(RandomGamesTest, SameSeedGivesSameDeal) {
    auto deal = [](uint64_t seed) {
        RandomSource random(seed);
        GameLogic game;
        game.SetRandomSource(random);
        game.StartGame(100, false, false);
        std::string text;
        for (const Player& p : game.Players()) text += p.Hand().ToString() + "|";
        return text;
    };
    EXPECT_EQ(deal(42), deal(42));
    EXPECT_NE(deal(42), deal(43));
}

TEST(RandomGamesTest, DealIsUniformEnoughThatEverySeatGetsTheTwoOfClubs) {
    // One source serves all the deals and must stay outside the loop; seeding it again for each
    // game would repeat the same deal. Each seat is expected to hold 2C about 4000 / 4 = 1000
    // times, and the fixed seed makes the counts repeatable.
    RandomSource random(7);
    int holders[4] = {};
    for (int i = 0; i < 4000; ++i) {
        GameLogic game;
        game.SetRandomSource(random);
        game.StartGame(100, false, false);
        for (const Player& p : game.Players())
            if (p.HasCard(Card::FirstCard)) ++holders[SeatIndex(p.SeatType())];
    }
    for (int count : holders) EXPECT_NEAR(count, 1000, 150);
}
