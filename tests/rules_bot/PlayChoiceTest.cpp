// The play decision: situations, the easy strategy and the Hard player's strategy memory.

#include <gtest/gtest.h>

#include "BotTestSupport.h"
#include "rules/bot/BotLogic.h"
#include "rules/bot/BotTypePlayEasy.h"

using namespace HeartsTest;

namespace {
constexpr auto Easy = BotPlayStrategy::BotStrategyEasy;
const std::array<BotDifficultyType, 3> kLevels{BotDifficultyType::Easy, BotDifficultyType::Normal,
                                               BotDifficultyType::Hard};
}  // namespace

// With one playable card the bot answers before any strategy is evaluated. South holds four cards,
// but only the two of clubs may open the deal, so the context must still show GotStrategy false
// and the laying-low strategy afterwards.
TEST(BotPlayTest, ASinglePlayableCardIsReturnedWithoutTouchingTheMemory) {
    BotTable table;
    table.Hand(S, D({"2C", "5C", "KS", "AH"})).DealRest().Current(S);
    BotLogic bot(table.P(S), BotDifficultyType::Hard);
    EXPECT_EQ(bot.GetCardToPlay(table.Game), C("2C"));
    EXPECT_FALSE(bot.Context().GotStrategy);
    EXPECT_EQ(bot.Context().Strategy, BotPlayStrategy::BotStrategyLayingLow);
}

// East has led the two of clubs, so South must follow with the three, nine or queen of clubs. The
// levels differ in later play but have to agree here.
TEST(BotPlayTest, FirstTrickFollowingClubsEveryLevelPlaysItsHighestClub) {
    for (BotDifficultyType level : kLevels) {
        BotTable table;
        table.Hand(S, D({"3C", "9C", "QC", "5D", "8D", "4S", "7S", "QS", "2H", "6H", "10H", "JH", "AH"}))
            .DealRest()
            .Current(E, D({"2C"}));
        BotLogic bot(table.P(S), level);
        EXPECT_EQ(bot.GetCardToPlay(table.Game), C("QC")) << static_cast<int>(level);
    }
}

// South has no club, so the first trick asks for a discard from a hand that also holds the queen
// of spades and five hearts. The exact card is fixed for Easy alone; the other levels need only
// stay within what IsPlayable allows.
TEST(BotPlayTest, EveryLevelDiscardsALegalCardOnTheFirstTrickWhileHoldingTheQueen) {
    for (BotDifficultyType level : kLevels) {
        BotTable table;
        table.Hand(S, D({"3D", "8D", "KD", "5S", "QS", "2H", "6H", "9H", "JH", "AH", "4D", "7S", "10D"}))
            .DealRest()
            .Current(E, D({"2C"}));
        BotLogic bot(table.P(S), level);
        const Card card = bot.GetCardToPlay(table.Game);
        EXPECT_TRUE(table.Game.IsPlayable(table.P(S), card)) << card.ToString();
        if (level == BotDifficultyType::Easy) {
            EXPECT_EQ(card, C("3D"));
        }
    }
}

// Both twos have the same rank, so the length of the suit decides: one diamond against three clubs
// makes 2D the expected lead.
TEST(EasyStrategyTest, LeadsTheLowestCardFromTheShortestSuit) {
    BotTable table;
    table.Hand(S, D({"2C", "5C", "9C", "2D"})).Current(S);
    PlayerHandAnalysisData hand = PlayerHandAnalysis::GetAnalysisOfPlayerCards(table.P(S).Hand(), table.Game);
    // Holding the two of clubs forces it in a real deal; the scoring is asked with all four allowed.
    hand.AllowedCards = table.P(S).Hand();
    const auto state = GameStateAnalysis::GetAnalysisOfGameState(table.Game);
    // Ranking covers just the cards handed over here, which is why AllowedCards has to be widened
    // before this line.
    RankedCards ranked(hand.AllowedCards);
    BotTypePlayEasy().GivePointsAsLeaderByPlayer(table.P(S), table.Game, hand, state, ranked);
    EXPECT_EQ(ranked.GetSortedDescendingCardsArray()[0], C("2D"));
}

// West leads and three cards are down, so South closes the trick and knows its outcome. The
// earlier club trick keeps this from counting as the first trick of the round.
TEST(EasyStrategyTest, LastToPlayDumpsTheQueenOrPlaysByPointsOnTheTrick) {
    {
        // The king of spades on the table already beats the queen, so South can drop the queen
        // without winning it back.
        BotTable table;
        table.Hand(S, D({"QS", "3S", "9D"}))
            .Tricks(W, D({"2C", "3C", "4C", "5C"}))
            .DealRest()
            .Current(W, D({"5S", "KS", "2S"}));
        EXPECT_EQ(table.Best(Easy), C("QS"));
    }
    // Both of South's diamonds lose to the king, so taking the trick is no concern and only the
    // points on it vary. With the 2H in the trick the low 4D is expected, without it the high 10D.
    for (bool heart : {true, false}) {
        BotTable table;
        table.Hand(S, D({"4D", "10D", "9S"}))
            .Tricks(W, D({"2C", "3C", "4C", "5C"}))
            .DealRest()
            .Current(W, D({"5D", "KD", heart ? "2H" : "2D"}));
        EXPECT_EQ(table.Best(Easy), C(heart ? "4D" : "10D"));
    }
}

// A clean trick makes Easy play high, as with the 10D above, and the queen needs an exception to
// that. Here she would beat the 9S and bring South her own 13 points, so the three goes instead.
TEST(EasyStrategyTest, LastToPlayNeverPicksTheQueenUnderACleanSpadeTrick) {
    BotTable table;
    table.Hand(S, D({"3S", "QS"}))
        .Tricks(W, D({"2C", "3C", "4C", "5C"}))
        .DealRest()
        .Current(W, D({"5S", "9S", "2S"}));
    EXPECT_EQ(table.Best(Easy), C("3S"));
}

// South cannot follow East's club in any of the three hands, which are swapped in on the same
// table and trick. They step down the order of preference: the queen of spades, then the KH ahead
// of the equally high KD, and with no heart left the KS ahead of the KD.
TEST(EasyStrategyTest, DiscardsTheQueenElseTheHighestHeart) {
    BotTable table;
    table.Hand(S, D({"QS", "3D", "9H", "KH"}))
        .Tricks(W, D({"2C", "3C", "4C", "5C"}))
        .DealRest()
        .Current(E, D({"9C"}));
    EXPECT_EQ(table.Best(Easy), C("QS"));
    table.Hand(S, D({"3D", "KD", "9H", "KH"}));
    EXPECT_EQ(table.Best(Easy), C("KH"));
    table.Hand(S, D({"3D", "KD", "KS"}));
    EXPECT_EQ(table.Best(Easy), C("KS"));
}

// These tests centre on BotContext, the memory the Hard player carries between decisions. Strategy
// is the one in force, OldStrategy the one to return to when a moon attempt ends, and GotStrategy
// records that a choice for the hand has been made.
class HardStrategyTest : public ::testing::Test {
protected:
    // A hand that can take every trick.
    const Deck moonHand = D({"9S", "10S", "JS", "QS", "KS", "AS", "AC", "KC", "AD", "KD", "QH", "KH", "AH"});
};

// The first half goes through GetCardToPlay, which sets the strategy as a side effect of choosing
// a card. The second half calls the evaluation directly, to see the change of strategy without
// playing another card.
TEST_F(HardStrategyTest, MoonHandShootsAndReturnsToTheHandStrategyWhenTwoSeatsHavePoints) {
    BotTable table;
    table.Hand(S, moonHand).DealRest().Current(E, D({"2C"}));
    BotLogic bot(table.P(S), BotDifficultyType::Hard);
    bot.GetCardToPlay(table.Game);
    EXPECT_EQ(bot.Context().Strategy, BotPlayStrategy::BotStrategyShooter);
    EXPECT_EQ(bot.Context().OldStrategy, BotPlayStrategy::BotStrategyLayingLow);
    EXPECT_TRUE(bot.Context().GotStrategy);

    // Works on a copy that starts from what the first decision left behind, so OldStrategy is the
    // one the bot stored itself.
    BotContext context = bot.Context();
    table.Hand(S, D({"9S", "10S", "JS", "KS", "AS", "AD", "KD", "QH", "KH", "AH", "KC"}));
    // One heart each for West and North means that no single seat can take all the points any
    // more, which ends the attempt.
    table.P(W).AddToCollection(D({"2H"}));
    table.P(N).AddToCollection(D({"3H"}));
    table.Current(S);
    BotTypePlay::EvaluateBotStrategyForPlayer(context, table.Game,
                                              GameStateAnalysis::GetAnalysisOfGameState(table.Game));
    EXPECT_EQ(context.Strategy, BotPlayStrategy::BotStrategyLayingLow);
}

// What ends the shooting is the number of seats with points, not whose points they are. West's 3H
// alone leaves the shooter strategy in place; South's own 4H makes it two seats and brings
// OldStrategy back.
TEST_F(HardStrategyTest, ShooterStaysWhileOnlyOneSeatHoldsPoints) {
    for (bool ownPoints : {false, true}) {
        BotTable table;
        table.Hand(S, D({"9S", "10S", "JS", "KS", "AS", "AD", "KD", "2H", "KH", "AH"})).DealRest().Current(S);
        table.P(W).AddToCollection(D({"3H"}));
        if (ownPoints) table.P(S).AddToCollection(D({"4H"}));
        BotContext context(table.P(S), BotDifficultyType::Hard);
        context.Strategy = BotPlayStrategy::BotStrategyShooter;
        // Differs from the laying-low value of a new context, so the check can tell a real return
        // to OldStrategy from a reset.
        context.OldStrategy = BotPlayStrategy::BotStrategyHitLowScorer;
        context.GotStrategy = true;
        BotTypePlay::EvaluateBotStrategyForPlayer(context, table.Game,
                                                  GameStateAnalysis::GetAnalysisOfGameState(table.Game));
        EXPECT_EQ(context.Strategy,
                  ownPoints ? BotPlayStrategy::BotStrategyHitLowScorer : BotPlayStrategy::BotStrategyShooter);
    }
}

// North's two tricks hold the queen and five hearts, 18 points in all, with none elsewhere. The
// same position is then judged from South's seat and from North's, and once more with South's
// total lowered from 30 to 10, which is early enough to rule out a change.
TEST_F(HardStrategyTest, SuspectedShooterTurnsTheOthersIntoStopShootersOutsideTheEarlyStage) {
    struct Case {
        std::array<int, NumSeats> totals;
        PlayerSeatType seat;
        BotPlayStrategy expected;
    };
    const Case cases[] = {
        {{30, 40, 50, 60}, S, BotPlayStrategy::BotStrategyStopShooter},
        {{30, 40, 50, 60}, N, BotPlayStrategy::BotStrategyShooter},
        {{10, 40, 50, 60}, S, BotPlayStrategy::BotStrategyHitLowScorer},  // early stage: never
    };
    for (const Case& c : cases) {
        BotTable table;
        table.Hand(S, D({"2C", "5C", "9C", "3D", "7D", "JD", "4S", "8S", "9H"}))
            .Hand(N, D({"3C", "6C", "10C", "4D", "8D", "QD", "5S", "9S", "10H"}))
            .Totals(c.totals)
            .Tricks(N, D({"QS", "2S", "3S", "AH"}))
            .Tricks(N, D({"KH", "2H", "3H", "4H"}))
            .DealRest()
            .Current(c.seat);
        // Stops here if North is not suspected, since the expected strategies would then say
        // nothing about the reaction to a shooter.
        ASSERT_EQ(ShootTheMoonAnalysis::GetPlayerThatIsTryingToShootTheMoon(table.Game), &table.P(N));
        BotContext context(table.P(c.seat), BotDifficultyType::Hard);
        // Both fields start alike, so the early-stage case passes only if the strategy is left as
        // it was or restored to the same value.
        context.Strategy = context.OldStrategy = BotPlayStrategy::BotStrategyHitLowScorer;
        context.GotStrategy = true;
        BotTypePlay::EvaluateBotStrategyForPlayer(context, table.Game,
                                                  GameStateAnalysis::GetAnalysisOfGameState(table.Game));
        EXPECT_EQ(context.Strategy, c.expected) << ToString(c.seat);
    }
}

// In each row South has the highest total and the other three are level, so the two columns
// compare the leader in points with one of the rest. No cards are dealt: the totals alone drive
// the result.
TEST_F(HardStrategyTest, NewHandStrategyFollowsTheStage) {
    struct Case {
        std::array<int, NumSeats> totals;
        BotPlayStrategy south, west;
    };
    const Case cases[] = {
        {{10, 5, 5, 5}, BotPlayStrategy::BotStrategyLayingLow, BotPlayStrategy::BotStrategyLayingLow},
        {{60, 30, 30, 30}, BotPlayStrategy::BotStrategyLowScorer, BotPlayStrategy::BotStrategyHitLowScorer},
        {{90, 80, 80, 80},
         BotPlayStrategy::BotStrategyHitBigScorer,
         BotPlayStrategy::BotStrategyProtectBigScorer},
    };
    for (const Case& c : cases) {
        BotTable table;
        table.Totals(c.totals).Current(S);
        const auto state = GameStateAnalysis::GetAnalysisOfGameState(table.Game);
        EXPECT_EQ(BotTypePlay::GetStrategyForStartHandForPlayerId(
                      BotContext(table.P(S), BotDifficultyType::Hard), state),
                  c.south);
        EXPECT_EQ(BotTypePlay::GetStrategyForStartHandForPlayerId(
                      BotContext(table.P(W), BotDifficultyType::Hard), state),
                  c.west);
    }
}

// During the first trick the round's record is still empty; the finished rounds' totals count.
TEST_F(HardStrategyTest, NoMoonPlayOnTheFirstTrickWhenAFailedAttemptWouldReachTheGoal) {
    // A failed attempt can cost up to 25 of the 26 points, and 75 + 25 reaches the usual goal of
    // 100, while starting from 0 leaves plenty of room.
    for (int total : {0, 75}) {
        BotTable table;
        // The seven of clubs stands where the moon hand has the ace, which keeps success from
        // being certain. The assertion below confirms it, so that South's total is left as the
        // deciding factor.
        const Deck notSure =
            D({"9S", "10S", "JS", "QS", "KS", "AS", "7C", "KC", "AD", "KD", "QH", "KH", "AH"});
        table.Totals({total, 10, 20, 30}, 3).NewDeal().Hand(S, notSure).DealRest().Current(E, D({"2C"}));
        BotContext context(table.P(S), BotDifficultyType::Hard);
        ASSERT_FALSE(ShootTheMoonAnalysis::GetShootTheMoonAnalysisData(table.P(S), table.Game)
                         .IsShootSureToBeSuccessful);
        EXPECT_EQ(BotTypePlay::ShouldPlayerTryToShootTheMoon(context, table.Game), total == 0) << total;
    }
}

// South plays last on a spade trick without points. The jack is its highest spade apart from the
// queen, so it can win the trick for free. One strategy is checked by its choice and the other by
// the exact score of that same jack.
TEST_F(HardStrategyTest, StrategiesWithoutScoringPlayAsLayingLow) {
    BotTable table;
    table.Hand(S, D({"4S", "JS", "QS", "3C"}))
        .Tricks(W, D({"2C", "5C", "7C", "JC"}))
        .DealRest()
        .Current(W, D({"9S", "5S", "6S"}));
    EXPECT_EQ(table.Best(BotPlayStrategy::BotStrategyHitLowScorer), C("JS"));
    EXPECT_EQ(table.Score(BotPlayStrategy::BotStrategyProtectBigScorer).GetPoints(C("JS")).Points1, 199);
}
