// Choosing the three cards to pass.

#include <gtest/gtest.h>

#include "BotTestSupport.h"
#include "rules/bot/BotLogic.h"
#include "rules/bot/BotTypePass.h"

using namespace HeartsTest;

namespace {
// Round index 0 passes left, 1 right, 2 across.
std::vector<Card> PassOf(const Deck& hand, BotDifficultyType level, int round = 0, bool jack = true,
                         std::array<int, NumSeats> totals = {0, 0, 0, 0}, bool moon = true) {
    BotTable table;
    table.Rules(moon, jack).Totals(totals, round).NewDeal().Hand(S, hand).DealRest();
    GameLogicAccess::SetPassStep(table.Game, true);
    BotLogic bot(table.P(S), level);
    return Cards(bot.GetPassCards(table.Game));
}

const Deck kDefenceHand = D({"5S", "9S", "QS", "2C", "7C", "AC", "3D", "8D", "JD", "KD", "4H", "9H", "AH"});
const Deck kFourSpadesHand =
    D({"5S", "6S", "9S", "QS", "2C", "7C", "AC", "3D", "8D", "JD", "4H", "9H", "AH"});
const Deck kMoonHand = D({"9S", "10S", "JS", "QS", "KS", "AS", "2H", "3H", "QH", "KH", "AH", "AC", "7D"});
}  // namespace

TEST(BotPassTest, EasyPassesItsHighestCardsInHandOrder) {
    const Deck hand = D({"2C", "3C", "AC", "4D", "5D", "AD", "2S", "3S", "AS", "6D", "7D", "4H", "AH"});
    EXPECT_EQ(PassOf(hand, BotDifficultyType::Easy), Cards(D({"AC", "AD", "AS"})));
}

TEST(BotPassTest, DefenceByPassDirection) {
    struct Case {
        const Deck& hand;
        int round;
        Deck expected;
    };
    const Case cases[] = {
        {kDefenceHand, 0, D({"QS", "AC", "9H"})},     // left: the ace of clubs goes too
        {kDefenceHand, 1, D({"QS", "9H", "AC"})},     // right: the nine of hearts has the higher suit mean
        {kDefenceHand, 2, D({"QS", "9H", "AC"})},     // across
        {kFourSpadesHand, 0, D({"AC", "9H", "7C"})},  // four spades keep the queen
        {kFourSpadesHand, 1, D({"QS", "9H", "AC"})},  // except when passing right
    };
    for (const Case& c : cases)
        for (BotDifficultyType level : {BotDifficultyType::Normal, BotDifficultyType::Hard})
            EXPECT_EQ(PassOf(c.hand, level, c.round), Cards(c.expected)) << "round " << c.round;
}

TEST(BotPassTest, DefencePassesALoneHighSpadeWithoutTheQueen) {
    const Deck hand = D({"AS", "5S", "2C", "3C", "4C", "5C", "6C", "2D", "3D", "4D", "5D", "2H", "3H"});
    EXPECT_EQ(PassOf(hand, BotDifficultyType::Normal, 2)[0], C("AS"));
}

TEST(BotPassTest, JackOfDiamondsIsKeptOnlyUnderItsRule) {
    for (bool jack : {true, false}) {
        BotTable table;
        table.Rules(true, jack).Hand(S, kDefenceHand).DealRest();
        const auto hand = PlayerHandAnalysis::GetAnalysisOfPlayerCards(table.P(S).Hand(), table.Game);
        RankedCards ranked(table.P(S).Hand());
        BotTypePass::GivePointsToDefendForRankedCards(ranked, table.P(S), table.Game, hand);
        // Four diamonds: 13 - 4, and the rule's -100.
        EXPECT_EQ(ranked.GetPoints(C("JD")).Points1, jack ? -91 : 9);
        EXPECT_EQ(ranked.GetPoints(C("KD")).Points1, 9);
    }
}

TEST(BotPassTest, MoonAttemptGivesAwayLowHeartsAndShortSuits) {
    EXPECT_EQ(PassOf(kMoonHand, BotDifficultyType::Normal), Cards(D({"2H", "3H", "7D"})));
    EXPECT_EQ(PassOf(kMoonHand, BotDifficultyType::Hard), Cards(D({"2H", "3H", "7D"})));
}

TEST(BotPassTest, FourSmallHeartsWithoutTheTopHeartsPassInDefence) {
    const Deck hand = D({"9S", "10S", "JS", "QS", "KS", "AS", "AC", "2H", "3H", "4H", "5H", "7D", "8D"});
    BotTable table;
    table.Hand(S, hand).DealRest();
    EXPECT_GE(ShootTheMoonAnalysis::GetShootTheMoonAnalysisData(table.P(S), table.Game).Chance, 60);
    EXPECT_FALSE(BotTypePass::ShouldPlayerTryToShootTheMoon(table.P(S), table.Game));
    // Defence keeps the small hearts.
    for (Card card : PassOf(hand, BotDifficultyType::Normal)) EXPECT_NE(card.Suit(), CardSuitType::Hearts);
}

// The totals of a new deal are those of the finished rounds; the new round's record is still empty.
TEST(BotPassTest, NoMoonPassWhenAFailedAttemptWouldReachTheGoal) {
    const std::array<int, NumSeats> totals{75, 10, 20, 30};
    EXPECT_EQ(PassOf(kMoonHand, BotDifficultyType::Normal, 1, true, totals), Cards(D({"QS", "AC", "7D"})));
    EXPECT_EQ(PassOf(kMoonHand, BotDifficultyType::Normal, 1, true, {73, 10, 20, 30}),
              Cards(D({"2H", "3H", "7D"})));

    // A sure win still goes for it.
    const Deck sure = D({"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "QS", "KS", "AS"});
    BotTable table;
    table.Totals(totals, 1).NewDeal().Hand(S, sure).DealRest();
    EXPECT_TRUE(BotTypePass::ShouldPlayerTryToShootTheMoon(table.P(S), table.Game));
}

// With the moon rule off a moon is 26 points like any other: not even a sure hand aims for it, and nobody
// counts as a possible shooter.
TEST(BotPassTest, NoMoonAttemptWhenTheRuleIsOff) {
    const Deck sure = D({"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "QS", "KS", "AS"});
    BotTable table;
    table.Rules(false, true).NewDeal().Hand(S, sure).DealRest();
    EXPECT_FALSE(BotTypePass::ShouldPlayerTryToShootTheMoon(table.P(S), table.Game));
    EXPECT_FALSE(ShootTheMoonAnalysis::IsShootTheMoonPossible(table.Game));
    table.Rules(true, true);
    EXPECT_TRUE(BotTypePass::ShouldPlayerTryToShootTheMoon(table.P(S), table.Game));
    EXPECT_EQ(PassOf(kMoonHand, BotDifficultyType::Normal, 1, true), Cards(D({"2H", "3H", "7D"})));
    EXPECT_NE(PassOf(kMoonHand, BotDifficultyType::Normal, 1, true, {0, 0, 0, 0}, false), Cards(D({"2H", "3H", "7D"})));
}
