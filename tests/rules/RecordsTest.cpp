/*
 * Checks the small building blocks beneath the game one at a time: the pass cycle and its targets,
 * a single trick, the score record of a round, and a player's selections and collection. Each test
 * builds its own objects and calls them directly, with no game running. Much of what is fixed here
 * is order, such as how ties are broken and which of two errors is raised first.
 */
#include <gtest/gtest.h>

#include "RulesTestSupport.h"

using namespace HeartsTest;
using S = PlayerSeatType;

TEST(SeatsTest, PassCycleByRoundIndex) {
    const PassDirection expected[] = {PassDirection::Left, PassDirection::Right, PassDirection::Front,
                                      PassDirection::NoPass, PassDirection::Left};
    for (int round = 0; round < 5; ++round) EXPECT_EQ(GameLogicHelper::GetPassDirection(round), expected[round]);
    // The cycle repeats every four rounds: 7 leaves 3, the round without passing.
    EXPECT_EQ(GameLogicHelper::GetPassDirection(7), PassDirection::NoPass);
    try {
        GameLogicHelper::GetPassDirection(-1);
        FAIL();
    } catch (const GameLogicException& e) {
        EXPECT_STREQ(e.what(), "Wrong circled round index!");
    }
}

TEST(SeatsTest, PassTargets) {
    // Left is the next seat in order and wraps from East to South, right is the one before it, and
    // front is two seats on. A round without passing has no target.
    EXPECT_EQ(GameLogicHelper::GetPassTarget(S::East, 0), S::South);
    EXPECT_EQ(GameLogicHelper::GetPassTarget(S::South, 1), S::East);
    EXPECT_EQ(GameLogicHelper::GetPassTarget(S::West, 2), S::East);
    for (S seat : GameLogicHelper::GetAllSeats()) EXPECT_FALSE(GameLogicHelper::GetPassTarget(seat, 3).has_value());
}

TEST(TrickTest, HighestCardOfLedSuitWinsAndOtherSuitsNever) {
    Trick trick;
    trick.SetLeadingSeat(S::West);
    trick.PlayCard(S::West, C("5H"));
    EXPECT_EQ(trick.GetWinningPlayerSeat(), S::West);
    trick.PlayCard(S::North, C("AS"));
    trick.PlayCard(S::East, C("2H"));
    trick.PlayCard(S::South, C("KH"));
    // AS is off suit and cannot win, so KH beats 5H.
    EXPECT_EQ(trick.GetWinningPlayerSeat(), S::South);
    EXPECT_EQ(trick.GetWinningCard(), C("KH"));
    // Play order, not seat order.
    EXPECT_EQ(trick.GetCards(), D({"5H", "AS", "2H", "KH"}));
    EXPECT_EQ(trick.GetPointCards(), D({"5H", "2H", "KH"}));
    EXPECT_FALSE(Trick().GetWinningPlayerSeat().has_value());
}

TEST(TrickTest, GetCardsReturnsTheSameCachedDeckRefilled) {
    Trick trick;
    trick.PlayCard(S::South, C("2C"));
    const Deck* first = &trick.GetCards();
    trick.PlayCard(S::West, C("3C"));
    // The returned reference is no snapshot: a later call refills the same deck, so a caller that
    // needs the old contents must copy them.
    const Deck* second = &trick.GetCards();
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->Count(), 2);
}

TEST(RoundScoreTest, ReadingMakesTheEntry) {
    RoundScore score;
    auto& entry = score.GetScoreData(S::North);
    EXPECT_EQ(score.Players().Count(), 1);
    EXPECT_EQ(entry.Round, 0);
    EXPECT_EQ(entry.Total, 0);
}

TEST(RoundScoreTest, SortedSeatsAndLeastTotal) {
    auto make = [](int s, int w, int n, int e) {
        RoundScore score;
        score.GetScoreData(S::South).Total = s;
        score.GetScoreData(S::West).Total = w;
        score.GetScoreData(S::North).Total = n;
        score.GetScoreData(S::East).Total = e;
        return score;
    };
    // Lower totals come first and equal totals keep seat order, so South stands before North at
    // 10. The least total follows the same rule.
    EXPECT_EQ(make(10, 5, 10, 0).GetSortedSeatsByTotal(), (std::array{S::East, S::West, S::South, S::North}));
    EXPECT_EQ(make(7, 7, 7, 7).GetSortedSeatsByTotal(), (std::array{S::South, S::West, S::North, S::East}));
    EXPECT_EQ(make(20, 12, 12, 30).GetPlayerWithLeastTotal(), S::West);
    EXPECT_EQ(make(9, 9, 9, 9).GetPlayerWithLeastTotal(), S::South);
    EXPECT_EQ(make(9, 9, 3, 3).GetPlayerWithLeastTotal(), S::North);
}

TEST(PlayerTest, PassSelectionLimitsAndCollection) {
    Player player(S::South);
    player.InitHand(D({"QS", "2H", "3H", "AC", "5D"}));
    EXPECT_EQ(player.Hand()[0], C("AC")) << "hand is sorted";
    for (const char* c : {"QS", "2H", "3H"}) player.SetPassCard(C(c));
    try {
        player.SetPassCard(C("AC"));
        FAIL();
    } catch (const GameLogicException& e) {
        EXPECT_STREQ(e.what(), "Pass: You can't pass more than 3");
    }
    EXPECT_EQ(player.PassCards(), D({"QS", "2H", "3H"}));
    try {
        // Three cards are already selected, yet the missing card is what gets reported, so
        // ownership is checked before the limit.
        player.SetPassCard(C("KD"));
        FAIL();
    } catch (const GameLogicException& e) {
        EXPECT_EQ(std::string(e.what()), "Pass: Player doesn't have such card Card Diamonds - King");
    }
    // The collection does not depend on the hand. AC is no point card, so four cards count as
    // three.
    player.AddToCollection(D({"QS", "2H", "3H", "AC"}));
    EXPECT_EQ(player.CollectedPointCardsNum(), 3);
    // Removing a card that was never collected changes nothing and raises no error.
    player.RemoveFromCollection(C("KD"));
    EXPECT_EQ(player.CollectedPointCardsNum(), 3);
    player.RemoveFromCollection(C("2H"));
    EXPECT_EQ(player.CollectedPointCardsNum(), 2);
    EXPECT_EQ(player.ToString(), "Player South");
}
