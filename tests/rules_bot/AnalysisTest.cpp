// Hand, table and moon analysis.

#include <gtest/gtest.h>

#include "BotTestSupport.h"
#include "rules/bot/ShootTheMoonAnalysis.h"

using namespace HeartsTest;

// PlayerOfLowScorer points to the highest total and PlayerOfBigScorer to the lowest. South and
// North tie at 30, and South, the earlier seat, is chosen.
TEST(GameStateAnalysisTest, HighestTotalIsTheLowScorerAndLowestTheBigScorer) {
    BotTable table;
    table.Totals({30, 10, 30, 5}).Current(S);
    const auto state = GameStateAnalysis::GetAnalysisOfGameState(table.Game);
    EXPECT_EQ(state.PlayerOfLowScorer, &table.P(S));
    EXPECT_EQ(state.PlayerOfBigScorer, &table.P(E));
    EXPECT_EQ(state.GameStage, BotGameStage::EarlyStage);
}

// At goal 100 a lowest total of 72 leaves 28 points to go and is still the middle stage, while 73
// leaves 27 and is late. At goal 50 a lowest total of 25 leaves only 25 to go, so it counts as
// late although 25 opens the middle stage at goal 100.
TEST(GameStateAnalysisTest, StageFollowsTheLowestTotalAndTheGoal) {
    struct Case {
        int goal, lowest;
        BotGameStage stage;
    };
    for (const Case& c : {Case{100, 24, BotGameStage::EarlyStage}, Case{100, 25, BotGameStage::MiddleStage},
                          Case{100, 72, BotGameStage::MiddleStage}, Case{100, 73, BotGameStage::LateStage},
                          Case{50, 25, BotGameStage::LateStage}}) {
        BotTable table;
        // The lowest total belongs to West while South is the current player, so a stage taken
        // from the current player's own total would fail.
        table.Goal(c.goal).Totals({c.lowest + 10, c.lowest, c.lowest + 1, c.lowest + 2}).Current(S);
        EXPECT_EQ(GameStateAnalysis::GetAnalysisOfGameState(table.Game).GameStage, c.stage)
            << "goal " << c.goal << " lowest " << c.lowest;
    }
}

// The second case wraps round the table: when South leads, East, the last seat index, plays last.
TEST(GameStateAnalysisTest, LastToPlayIsTheSeatBeforeTheLeader) {
    BotTable table;
    table.Current(N);
    EXPECT_EQ(GameStateAnalysis::GetAnalysisOfGameState(table.Game).LastToPlayPlayer, &table.P(W));
    table.Current(S);
    EXPECT_EQ(GameStateAnalysis::GetAnalysisOfGameState(table.Game).LastToPlayPlayer, &table.P(E));
}

TEST(GameStateAnalysisTest, QueenUsedOnlyOnceCollected) {
    BotTable table;
    table.Current(E, D({"QS"}));
    EXPECT_FALSE(GameStateAnalysis::GetAnalysisOfGameState(table.Game).WasQueenOfSpadesUsed);
    // The queen moves from the running trick to a finished one that West wins with it. Current
    // then replaces the running trick with an empty one.
    table.Tricks(W, D({"QS", "2S", "3S", "4S"})).Current(W);
    EXPECT_TRUE(GameStateAnalysis::GetAnalysisOfGameState(table.Game).WasQueenOfSpadesUsed);
}

// With no point cards collected the moon is open to everyone and no shooter is named. Once West
// has a heart it is open to West alone, and a heart at a second seat closes it for all.
TEST(ShootTheMoonAnalysisTest, MoonPossibleWhileAtMostOneSeatHasPointCards) {
    BotTable table;
    EXPECT_TRUE(ShootTheMoonAnalysis::IsShootTheMoonPossible(table.Game));
    EXPECT_EQ(ShootTheMoonAnalysis::GetPlayerThatIsTryingToShootTheMoon(table.Game), nullptr);

    table.P(W).AddToCollection(D({"2H"}));
    EXPECT_TRUE(ShootTheMoonAnalysis::IsShootTheMoonPossible(table.Game));
    EXPECT_TRUE(ShootTheMoonAnalysis::IsShootTheMoonPossibleByPlayer(table.P(W), table.Game));
    EXPECT_FALSE(ShootTheMoonAnalysis::IsShootTheMoonPossibleByPlayer(table.P(E), table.Game));

    table.P(S).AddToCollection(D({"3H"}));
    EXPECT_FALSE(ShootTheMoonAnalysis::IsShootTheMoonPossible(table.Game));
}

TEST(ShootTheMoonAnalysisTest, SuspectedShooterByPointCardsOrRoundPointsFirstInSeatOrder) {
    BotTable table;
    table.Tricks(E, D({"QS", "2H", "3H", "4H"}));
    EXPECT_EQ(ShootTheMoonAnalysis::GetPlayerThatIsTryingToShootTheMoon(table.Game), &table.P(E));
    // West now has eight hearts for 8 points, while East has the queen and three hearts for 16.
    // Both qualify, and West is returned because it comes first in seat order, not because it has
    // more.
    table.Tricks(W, D({"AH", "5H", "6H", "7H"})).Tricks(W, D({"KH", "8H", "9H", "10H"}));
    ASSERT_EQ(table.P(W).CollectedPointCardsNum(), 8);
    EXPECT_EQ(ShootTheMoonAnalysis::GetPlayerThatIsTryingToShootTheMoon(table.Game), &table.P(W));
}

namespace {
const Deck kMoonHand = D({"9S", "10S", "JS", "QS", "KS", "AS", "2H", "3H", "QH", "KH", "AH", "AC", "AD"});
}

TEST(ShootTheMoonAnalysisTest, ProspectsOfAStrongHand) {
    BotTable table;
    table.Hand(S, kMoonHand).DealRest().Current(S);
    const auto moon = ShootTheMoonAnalysis::GetShootTheMoonAnalysisData(table.P(S), table.Game);
    EXPECT_EQ(moon.Chance, 180);
    EXPECT_TRUE(moon.HasHighHearts);
    EXPECT_EQ(moon.NumSmallHearts, 2);
    EXPECT_FALSE(moon.IsShootSureToBeSuccessful);

    // One heart collected by a rival makes South's moon impossible. All the results then fall back
    // to zero or false, even those describing a hand that has not changed.
    table.P(W).AddToCollection(D({"4H"}));
    const auto spoiled = ShootTheMoonAnalysis::GetShootTheMoonAnalysisData(table.P(S), table.Game);
    EXPECT_EQ(spoiled.Chance, 0);
    EXPECT_FALSE(spoiled.HasHighHearts);
    EXPECT_EQ(spoiled.NumSmallHearts, 0);
    EXPECT_FALSE(spoiled.IsShootSureToBeSuccessful);
}

TEST(ShootTheMoonAnalysisTest, JackOfHeartsRaisesTheHighHeartsBonus) {
    BotTable table;
    // Holding nothing but the four top hearts keeps other suits out of the expected sum.
    table.Hand(S, D({"JH", "QH", "KH", "AH"})).Current(S);
    EXPECT_EQ(ShootTheMoonAnalysis::GetShootTheMoonAnalysisData(table.P(S), table.Game).Chance, 40 + 50);
}

// What matters is that no outstanding card can beat a held one. In the second hand the 10S and JS
// are still out, but they lie below the QS. In the third the JS, QS and KS are out and all beat
// the 10S.
TEST(ShootTheMoonAnalysisTest, TheRestOfEverySuitHeldIsSureToWin) {
    const DeckBySuit used(D({"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S"}));
    EXPECT_TRUE(
        ShootTheMoonAnalysis::IsPlayerHandSureToWinWithCards(D({"10S", "JS", "QS", "KS", "AS"}), used));
    EXPECT_TRUE(ShootTheMoonAnalysis::IsPlayerHandSureToWinWithCards(D({"QS", "KS", "AS", "AH"}), used));
    EXPECT_FALSE(ShootTheMoonAnalysis::IsPlayerHandSureToWinWithCards(D({"10S", "AS"}), used));
}

TEST(PlayerHandAnalysisTest, DescribesSuitsWinnersAndSpecialCards) {
    BotTable table;
    table.Hand(S, D({"2C", "3C", "4C", "5C", "6C", "AC", "JD", "QS", "9H", "AH"})).Current(W);
    const auto hand = PlayerHandAnalysis::GetAnalysisOfPlayerCards(table.P(S).Hand(), table.Game);
    EXPECT_TRUE(hand.HasQueenOfSpades);
    EXPECT_TRUE(hand.HasJackOfDiamonds);
    // The low cards are the clubs from 2 to 6.
    EXPECT_EQ(hand.LowCards.Count(), 5);
    EXPECT_TRUE(hand.VoidSuits.Empty());
    ASSERT_EQ(hand.LongRunSuits.Count(), 1);
    EXPECT_EQ(hand.LongRunSuits[0], CardSuitType::Clubs);
    // The suits are indexed clubs, diamonds, spades, hearts. The two winners are the AC and AH;
    // the JD and QS still have higher cards outside the hand.
    EXPECT_EQ(hand.NumWinnersBySuit, (std::array<int, 4>{1, 0, 0, 1}));
    // Allowed cards belong to the current player, West here.
    EXPECT_EQ(hand.AllowedCards.Count(), table.P(W).Hand().Count());
}
