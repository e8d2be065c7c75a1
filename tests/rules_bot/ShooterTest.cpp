// The shooter and stop-shooter strategies.

#include <gtest/gtest.h>

#include "BotTestSupport.h"
#include "rules/bot/ShootTheMoonAnalysis.h"
#include "rules/bot/ShooterHandAnalysisData.h"

using namespace HeartsTest;

namespace {
constexpr auto Shooter = BotPlayStrategy::BotStrategyShooter;
constexpr auto StopShooter = BotPlayStrategy::BotStrategyStopShooter;

// Hands over the same cards twice, grouped by suit and as a plain deck. By default no card counts
// as used, so a higher card missing from the hand is still out.
ShooterHandAnalysisData Analyse(const Deck& hand, const DeckBySuit& used = DeckBySuit()) {
    return ShooterHandAnalysisData(DeckBySuit(hand), hand, used);
}
}  // namespace

TEST(ShooterHandAnalysisTest, SplitsWinnersAndListedLosers) {
    const auto clubs = Analyse(D({"2C", "7C", "KC", "AC"}));
    EXPECT_EQ(Cards(clubs.AllowedCardsWinners), Cards(D({"AC", "KC"})));
    EXPECT_EQ(Cards(clubs.AllLosers), Cards(D({"7C", "2C"})));
    EXPECT_EQ(Cards(clubs.AllowedCardsLosers), Cards(D({"7C", "2C"})));

    // Length decides about low hearts: beside the three top hearts, three low ones are no trouble,
    // but two low ones are both listed as troubled.
    const auto longHearts = Analyse(D({"3H", "4H", "5H", "QH", "KH", "AH"}));
    EXPECT_EQ(longHearts.AllowedCardsWinners.Count(), 3);
    EXPECT_EQ(longHearts.TroubledHearts.Count(), 0);
    const auto shortHearts = Analyse(D({"3H", "4H", "QH", "KH", "AH"}));
    EXPECT_EQ(Cards(shortHearts.TroubledHearts), Cards(D({"4H", "3H"})));

    // A card may be in neither list. The queen of clubs is no winner with king and ace out, yet
    // neither she nor the low spades are reported as losers.
    const auto unlisted = Analyse(D({"QC", "2S", "5S"}));
    EXPECT_EQ(unlisted.AllLosers.Count(), 0);
    EXPECT_EQ(unlisted.AllowedCardsWinners.Count(), 0);
}

// The other twelve spades and twelve hearts are gone, so neither ace can be beaten, and the one
// that comes first in hand order is expected.
TEST(ShooterTest, SureToWinLeadsTheHighestCardInHandOrder) {
    BotTable table;
    table.Hand(S, D({"AS", "AH"}))
        .Tricks(W, D({"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "QS", "KS"}))
        .Tricks(W, D({"2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "10H", "JH", "QH", "KH"}))
        .Hand(W, D({"2C"}))
        .Hand(N, D({"3C"}))
        .Hand(E, D({"4C"}))
        .Current(S);
    ASSERT_TRUE(
        ShootTheMoonAnalysis::GetShootTheMoonAnalysisData(table.P(S), table.Game).IsShootSureToBeSuccessful);
    EXPECT_EQ(table.Best(Shooter), C("AS"));
}

// The nine is the cheapest diamond above the eight, which saves the queen and ace for later. Once
// the king is down and the ace is gone from the hand, South cannot win and gives up its lowest
// diamond.
TEST(ShooterTest, LastToPlayTakesAPointTrickAsCheaplyAsItCan) {
    BotTable table;
    table.Hand(S, D({"3D", "9D", "QD", "AD", "5C"})).Tricks(S, D({"KS", "2S", "3S", "4S"})).DealRest();
    table.Current(W, D({"5D", "8D", "2H"}));
    EXPECT_EQ(table.Best(Shooter), C("9D"));
    table.Current(W, D({"5D", "KD", "2H"})).Hand(S, D({"3D", "9D", "QD", "5C"}));
    EXPECT_EQ(table.Best(Shooter), C("3D"));
}

// West still has to play after South. The nine would beat the five already, but the queen leaves
// West fewer cards to win with.
TEST(ShooterTest, FollowingAPointTrickPlaysTheHighestCard) {
    BotTable table;
    table.Hand(S, D({"3D", "9D", "QD", "5C"})).Tricks(S, D({"KS", "2S", "3S", "4S"})).DealRest();
    table.Current(N, D({"5D", "2H"}));
    EXPECT_EQ(table.Best(Shooter), C("QD"));
}

// The scores count higher cards that South does not hold itself. Above the 7C there are seven,
// less its own king and ace, which gives 5; above the 2D there are twelve, less its own ace, which
// gives 11.
TEST(ShooterTest, DiscardsTheLoserWithTheMostHigherCardsOut) {
    BotTable table;
    table.Hand(S, D({"7C", "KC", "AC", "2D", "AD", "AS"}))
        .Tricks(S, D({"KS", "2S", "3S", "4S"}))
        .DealRest()
        .Current(E, D({"5H"}));
    const RankedCards ranked = table.Score(Shooter);
    EXPECT_EQ(ranked.GetPoints(C("7C")).Points1, 5);
    EXPECT_EQ(ranked.GetPoints(C("2D")).Points1, 11);
    EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("2D"));
}

namespace {
// North has taken a point trick and is suspected; South is not.
BotTable& WithNorthSuspected(BotTable& table) {
    // Eight hearts go to North and no points to anyone else. Callers add this before DealRest, so
    // that these cards are already accounted for when the remaining ones are dealt.
    table.Tricks(N, D({"AH", "2H", "3H", "4H"})).Tricks(N, D({"KH", "5H", "6H", "7H"}));
    return table;
}
}  // namespace

// North holds clubs, a spade and a heart but no diamond, so a diamond lead cannot be won by North.
// Adding the 2D to that hand removes the reason for the lead.
TEST(StopShooterTest, LeadsTheHighestCardOfASuitTheShooterLacks) {
    BotTable table;
    table.Hand(N, D({"2C", "3C", "9S", "8H"})).Hand(S, D({"4D", "9D", "JD", "5C", "7S"}));
    WithNorthSuspected(table).DealRest().Current(S);
    ASSERT_EQ(ShootTheMoonAnalysis::GetPlayerThatIsTryingToShootTheMoon(table.Game), &table.P(N));
    EXPECT_EQ(table.Best(StopShooter), C("JD"));

    // Lacking no suit, the laying-low lead decides.
    table.Hand(N, D({"2C", "3C", "9S", "8H", "2D"}));
    EXPECT_EQ(table.Best(StopShooter), table.Best(BotPlayStrategy::BotStrategyLayingLow));
}

// The king of diamonds picks up two hearts, a small price for spoiling the moon. With the queen of
// spades in the trick the king would cost 14 points, so the choice falls back to laying low and
// the nine stays under her.
TEST(StopShooterTest, TakesACheapTrickButNotTheQueen) {
    BotTable table;
    table.Hand(S, D({"3D", "9D", "KD", "5C"}));
    WithNorthSuspected(table).DealRest().Current(W, D({"5D", "8H", "9H"}));
    EXPECT_EQ(table.Best(StopShooter), C("KD"));
    EXPECT_EQ(table.Score(StopShooter).GetPoints(C("KD")).Points1, 1);

    table.Hand(S, D({"3S", "9S", "KS", "5C"})).Current(W, D({"5S", "QS", "9H"}));
    EXPECT_EQ(table.Best(StopShooter), table.Best(BotPlayStrategy::BotStrategyLayingLow));
    EXPECT_EQ(table.Best(StopShooter), C("9S"));
}

// East is winning the first trick, so a heart thrown on it lands away from North. In the second,
// North's ace of clubs is winning and a heart would help the moon, so the 4D goes, with all ten
// diamonds above it still out.
TEST(StopShooterTest, DiscardsHeartsToAnotherWinnerElseTheGeneralDiscard) {
    BotTable table;
    table.Hand(S, D({"3H", "JH", "4D", "KS", "2S"}));
    WithNorthSuspected(table).DealRest().Current(E, D({"9C"}));
    EXPECT_EQ(table.Best(StopShooter), C("JH"));

    // The shooter wins the trick: a lone card with many higher cards out goes, hearts count half.
    table.Current(N, D({"AC", "9C"}));
    const RankedCards ranked = table.Score(StopShooter);
    EXPECT_EQ(ranked.GetPoints(C("JH")).Points1, 0);
    EXPECT_FLOAT_EQ(ranked.GetPoints(C("3H")).Points1, 0.5f);
    EXPECT_EQ(ranked.GetPoints(C("4D")).Points1, 20);
    EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("4D"));
}
