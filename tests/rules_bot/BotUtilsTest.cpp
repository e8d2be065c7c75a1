// The scored candidate list and the card-counting helpers.

#include <gtest/gtest.h>

#include "BotTestSupport.h"
#include "rules/bot/BotUtils.h"
#include "rules/bot/RankedCards.h"

using namespace HeartsTest;

TEST(RankedCardsTest, SortsByThreeScoresAndKeepsEntryOrderOnTies) {
    RankedCards ranked(D({"2C", "5D", "KS"}));
    ranked.AddPoints1(3, C("5D"));
    ranked.AddPoints1(3, C("KS"));
    EXPECT_EQ(Cards(ranked.GetSortedDescendingCardsArray()), Cards(D({"5D", "KS", "2C"})));
    EXPECT_EQ(ranked.GetBestCard(), C("5D"));

    ranked.AddPoints3(0.5f, C("KS"));
    EXPECT_EQ(Cards(ranked.GetSortedDescendingCardsArray()), Cards(D({"KS", "5D", "2C"})));
    EXPECT_EQ(ranked.GetBestCard(), C("KS"));
    // The scores are compared in order, not summed. The 5D has 3 + 0.25 and the KS 3 + 0.5, yet
    // the 5D leads because Points2 is compared before Points3.
    ranked.AddPoints2(0.25f, C("5D"));
    EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("5D"));
    EXPECT_EQ(ranked.GetBestCard(), C("5D"));
}

// Scoring a card outside the list makes it a candidate, with zero in the scores not given. A
// strategy must therefore never score a card that may not be played.
TEST(RankedCardsTest, PointsForAnUnknownCardAddItAtTheEnd) {
    RankedCards ranked(D({"2C"}));
    ranked.AddPoints2(4, C("AH"));
    ASSERT_EQ(ranked.Count(), 2);
    const auto points = ranked.GetPoints(C("AH"));
    EXPECT_EQ(points.Points1, 0);
    EXPECT_EQ(points.Points2, 4);
    EXPECT_EQ(points.Points3, 0);
    EXPECT_EQ(Cards(ranked.GetSortedDescendingCardsArray()), Cards(D({"AH", "2C"})));
}

TEST(BotUtilsTest, CountsRivalCardsAboveAndBelow) {
    // Above the 10H are J, Q, K and A; the ace is the player's own and the king is used, which
    // leaves two. Below the 5C only the 3C and 4C remain with rivals.
    EXPECT_EQ(BotUtils::GetNumOfGreaterRivalCardsThanCard(C("10H"), D({"10H", "AH"}), D({"KH"})), 2);
    EXPECT_EQ(BotUtils::GetNumOfRivalLosersForCard(C("5C"), D({"5C"}), D({"2C"})), 2);
    EXPECT_EQ(Cards(BotUtils::GetRivalsUnusedCardsForSuit(
                  CardSuitType::Spades, D({"4S", "QS"}),
                  D({"2S", "3S", "5S", "6S", "7S", "8S", "9S", "10S", "JS"}))),
              Cards(D({"KS", "AS"})));
}

// GetNumOfWinnersInCards ignores higher cards in the same hand, so Q, K and A count as three,
// while the JH fails against the outstanding QH. GetWinnersInCards wants every higher card to be
// used already, so the KH waits for the ace even when both are held.
TEST(BotUtilsTest, WinnersCountOwnCardsAboveButTopWinnersDoNot) {
    EXPECT_EQ(BotUtils::GetNumOfWinnersInCards(D({"QH", "KH", "AH"}), Deck()), 3);
    EXPECT_EQ(BotUtils::GetNumOfWinnersInCards(D({"JH", "AH"}), D({"KH"})), 1);

    DeckBySuit noneUsed;
    EXPECT_EQ(Cards(BotUtils::GetWinnersInCards(D({"KH", "AH"}), noneUsed)), Cards(D({"AH"})));
    EXPECT_EQ(BotUtils::GetWinnersInCards(D({"KH"}), noneUsed).Count(), 0);
    DeckBySuit aceUsed(D({"AH"}));
    EXPECT_EQ(Cards(BotUtils::GetWinnersInCards(D({"KH"}), aceUsed)), Cards(D({"KH"})));
}

// Ties depend on the length of the list here: of two equal cards in a pair the second is returned,
// but in the lists of three the first is. The searches below and above a card are strict and
// return nullopt when nothing fits.
TEST(BotUtilsTest, RankHelpersFollowTheirTieRules) {
    EXPECT_EQ(BotUtils::GetLowestCardIn(D({"2C", "2D"})), C("2D"));
    EXPECT_EQ(BotUtils::GetLowestCardIn(D({"2C", "2D", "3H"})), C("2C"));
    EXPECT_EQ(BotUtils::GetBiggestCardIn(D({"AC", "AD"})), C("AD"));
    EXPECT_EQ(BotUtils::GetBiggestCardIn(D({"AC", "AD", "KH"})), C("AC"));
    EXPECT_EQ(BotUtils::GetBiggestCardBellow(C("QS"), D({"2S", "9S", "KS"})), C("9S"));
    EXPECT_EQ(BotUtils::GetBiggestCardBellow(C("2S"), D({"2S", "9S", "KS"})), std::nullopt);
    EXPECT_EQ(BotUtils::GetLowestCardGreaterThan(C("9H"), D({"5H", "JH", "AH"})), C("JH"));
    EXPECT_EQ(BotUtils::GetLowestCardGreaterThan(C("AH"), D({"5H", "JH", "AH"})), std::nullopt);
    // A mean of 7 fits ranks that run from 1 for the two to 13 for the ace.
    EXPECT_FLOAT_EQ(BotUtils::GetMeanRankValueOfCards(D({"2C", "AC"})), 7.0f);
    EXPECT_THROW(BotUtils::GetLowestCardIn(Deck()), std::invalid_argument);
}

TEST(BotUtilsTest, UsedCardsHoldEveryPlayedCardOnceWhoeverCollected) {
    BotTable table;
    table.Tricks(S, D({"2C", "3C", "4C", "5C"}))
        .Tricks(W, D({"6D", "7D", "8D", "9D"}))
        .Current(N, D({"10S"}));
    // This must stay a reference, because the checks below compare its address and read it after
    // the rebuild. A caller that needs the old content has to copy it.
    const DeckBySuit& used = BotUtils::GetUsedCardsBySuitInGame(table.Game);
    int total = 0;
    for (CardSuitType suit : GameLogicHelper::GetAllSuits()) total += used.GetSuit(suit).Count();
    // Four cards collected by East, four by South and one still on the table make nine.
    EXPECT_EQ(total, 9);
    EXPECT_EQ(used.GetSuit(CardSuitType::Clubs).Count(), 4);
    EXPECT_TRUE(used.GetSuit(CardSuitType::Spades).HasCard(C("10S")));

    // One shared index, rebuilt in place: an earlier holder sees the new content.
    table.Current(N);
    EXPECT_EQ(&BotUtils::GetUsedCardsBySuitInGame(table.Game), &used);
    EXPECT_EQ(used.GetSuit(CardSuitType::Spades).Count(), 0);
}

TEST(BotUtilsTest, VoidCountsIncludeTheAskingSeatAndEverySuit) {
    BotTable table;
    table.Hand(S, D({"2C", "3D"}))
        .Hand(W, D({"4C", "5D", "6S"}))
        .Hand(N, D({"7C", "8D", "9S"}))
        .Hand(E, D({"AC"}));
    const SuitCounts voids = BotUtils::GetNumVoidPlayersBySuitInGame(table.Game);
    // In the order clubs, diamonds, spades, hearts: everyone has a club, East lacks diamonds,
    // South and East lack spades, and nobody has a heart.
    EXPECT_EQ(voids, (SuitCounts{0, 1, 2, 4}));
    const SuitList southVoids = BotUtils::GetVoidSuits(table.P(S));
    ASSERT_EQ(southVoids.Count(), 2);
    EXPECT_EQ(southVoids[0], CardSuitType::Spades);
    EXPECT_EQ(southVoids[1], CardSuitType::Hearts);
}

TEST(BotUtilsTest, RivalLosersBySuitUseTheLowestOwnCardAndZeroForMissingSuits) {
    const DeckBySuit own(D({"5C", "9C", "3D"}));
    const DeckBySuit used(D({"2C"}));
    // For clubs the 5C is measured, with the 3C and 4C below it still out, not the 9C, which would
    // give five. Below the 3D only the 2D is out.
    EXPECT_EQ(BotUtils::GetNumOfRivalLosersInPlayerCardsBySuit(own, used), (SuitCounts{2, 1, 0, 0}));
}
