/*
 * Exercises taking cards back in a round through UndoFor and IsUndoAvailable, always on behalf of
 * South. Each test deals fixed hands, plays a scripted list of cards, and then checks what an undo
 * restores: hands, collected cards, scores, the leader and the finished tricks. In most tests a
 * RecordingHandler is attached only after the scripted plays, so its reports come from the undo
 * alone. An undo takes back the current trick if South has a card on it; otherwise it also takes
 * back the last finished trick.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RulesTestSupport.h"

using namespace HeartsTest;
using S = PlayerSeatType;
using ::testing::ElementsAre;

namespace {

// South holds the two of clubs; West takes the first trick with AC; East holds only hearts.
SeatMap<Deck> WestWinsFirstHands() {
    // The arguments go South, West, North, East. East has no clubs, so it must discard a heart on
    // the first trick, which lets a test check that hearts broken is reset.
    return Hands(D({"2C", "3C", "4C", "2D", "3D", "4D", "5D", "2S", "3S", "4S", "5S", "6S", "7S"}),
                 D({"AC", "KC", "QC", "AD", "KD", "QD", "JD", "AS", "KS", "QS", "JS", "10S", "9S"}),
                 D({"5C", "6C", "7C", "8C", "9C", "10C", "JC", "6D", "7D", "8D", "9D", "10D", "8S"}),
                 D({"2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "10H", "JH", "QH", "KH", "AH"}));
}

// Turns the refusal into text, so a test can compare the exact reason. Only GameLogicException is
// caught; another exception type would fail the test by itself.
std::string UndoError(GameLogic& game, Player& player) {
    try {
        game.UndoFor(player);
    } catch (const GameLogicException& e) {
        return e.what();
    }
    return "no error";
}

// No seat is named, so a list must follow the turn order, with the winner of one trick playing the
// first card of the next.
void Play(GameLogic& game, std::initializer_list<const char*> cards) {
    for (const char* c : cards) PlayCard(game, c);
}

}  // namespace

TEST(UndoTest, RefusedBeforeAnyChange) {
    GameLogic passing;
    passing.StartGame(100, false, false);
    EXPECT_EQ(UndoError(passing, passing.Players()[0]), "Undo: You can't undo in pass step!");

    GameLogic game;
    RecordingHandler handler;
    StartNoPassRound(game, StrongSouthHands());
    game.Handler = &handler;
    Player& south = game.Players()[0];
    EXPECT_FALSE(game.IsUndoAvailable(south));
    EXPECT_EQ(UndoError(game, south), "Undo: You can't undo without playing any card");
    Play(game, {"2C"});
    // The 2C was played with the handler attached. Clearing its reports means that the check for
    // an empty list below covers only the refused undos.
    handler.Reports.clear();
    GameLogicAccess::SetRoundFinished(game, true);
    EXPECT_EQ(UndoError(game, south), "Undo: You can't undo when round is finished");
    // The round is still marked finished here, so getting the game message shows that the finished
    // game is tested before the finished round.
    GameLogicAccess::SetGameFinished(game, true);
    EXPECT_EQ(UndoError(game, south), "Undo: You can't undo when game is finished");
    EXPECT_TRUE(handler.Reports.empty());
    EXPECT_EQ(game.GetTable().CurrentTrick().Count(), 1);
}

TEST(UndoTest, NotAvailableDuringTheFirstTrickBeforeSouthPlayed) {
    GameLogic game;
    const auto strong = StrongSouthHands();
    // West holds the two of clubs here.
    StartNoPassRound(game, Hands(*strong.Find(S::West), *strong.Find(S::South), *strong.Find(S::North),
                                 *strong.Find(S::East)));
    Play(game, {"2C", "7C", "QC"});
    ASSERT_EQ(game.CurrentPlayerSeat(), S::South);
    EXPECT_FALSE(game.IsUndoAvailable(game.Players()[0]));
}

TEST(UndoTest, TakesBackTheCurrentAndTheLastFinishedTrick) {
    GameLogic game;
    RecordingHandler handler;
    StartNoPassRound(game, WestWinsFirstHands());
    auto& finished = GameLogicAccess::FinishedRoundScoresOf(game);
    // Gives North 12 points from an earlier round. The undo recalculates the current round, and
    // the total must still carry these 12.
    finished[1].GetScoreData(S::North).Round = 12;
    finished[1].GetScoreData(S::North).Total = 12;
    Play(game, {"2C", "AC", "5C", "2H"});  // West wins, hearts broken
    Play(game, {"KC", "6C", "3H"});
    Player& south = game.Players()[0];
    ASSERT_TRUE(game.IsUndoAvailable(south));
    ASSERT_TRUE(game.IsHeartsBroken());
    game.Handler = &handler;
    game.UndoFor(south);

    // Two tricks go back, but the handler hears of them in one OnRejectTricks, followed by one
    // turn start and one score update.
    EXPECT_THAT(handler.Reports, ElementsAre("OnRejectTricks", "OnStartTurn South", "OnUpdateScore"));
    ASSERT_EQ(handler.LastRejected.size(), 2u);
    // Rejected tricks are listed newest first: the three cards of the running trick, then the four
    // of the finished one.
    EXPECT_EQ(handler.LastRejected[0].Trick.Count(), 3);
    EXPECT_EQ(handler.LastRejected[1].Trick.Count(), 4);
    // The first record shows hands after the current trick alone went back; the second after both.
    EXPECT_EQ(handler.LastRejected[0].HandStates.Find(S::West)->Count(), 12);
    EXPECT_EQ(handler.LastRejected[0].HandStates.Find(S::South)->Count(), 12);
    EXPECT_EQ(handler.LastRejected[1].HandStates.Find(S::West)->Count(), 13);
    EXPECT_EQ(*handler.LastRejected[1].HandStates.Find(S::South), *WestWinsFirstHands().Find(S::South));
    for (const Player& p : game.Players()) {
        EXPECT_EQ(p.Hand().Count(), 13);
        EXPECT_EQ(p.CollectedCards().Count(), 0);
        EXPECT_EQ(p.CollectedPointCardsNum(), 0);
        EXPECT_EQ(game.Score().GetScoreData(p.SeatType()).Round, 0);
    }
    EXPECT_EQ(game.Score().GetScoreData(S::North).Total, 12);
    EXPECT_FALSE(game.IsHeartsBroken());
    EXPECT_TRUE(game.GetTable().Tricks().empty());
    EXPECT_EQ(game.CurrentPlayerSeat(), S::South);
    EXPECT_EQ(game.GetTable().CurrentTrick().LeadingSeat(), S::South);
    // South leads the first trick again, so the 2C is once more the only legal card.
    EXPECT_EQ(game.GetPlayableCards(south), D({"2C"}));
}

// A card selected before an undo must not survive it: PlayTurn trusts the selection.
TEST(UndoTest, ClearsSelectedPlayCards) {
    GameLogic game;
    RecordingHandler handler;
    StartNoPassRound(game, WestWinsFirstHands());
    Play(game, {"2C", "AC", "5C", "2H"});
    Play(game, {"KC", "6C", "3H"});
    Player& south = game.Players()[0];
    // The 3C is a legal answer to West's KC, but after the undo South leads the first trick, where
    // only the 2C may be played. The handler is attached after this selection, so the recorded
    // OnChangePlayCard comes from the undo clearing it.
    game.SetPlayCard(south, C("3C"));
    ASSERT_TRUE(game.IsUndoAvailable(south));
    game.Handler = &handler;
    game.UndoFor(south);
    EXPECT_THAT(handler.Reports,
                ElementsAre("OnChangePlayCard South", "OnRejectTricks", "OnStartTurn South", "OnUpdateScore"));
    EXPECT_FALSE(south.PlayCard().has_value());
    try {
        game.PlayTurn(south);
        FAIL() << "the 3C would have led the first trick";
    } catch (const GameLogicException& e) {
        EXPECT_STREQ(e.what(), "Play: Player hasn't selected play card");
    }
    EXPECT_TRUE(south.HasCard(C("3C")));
}

TEST(UndoTest, SouthLeadingAnEmptyTrickGoesBackToThePreviousLeader) {
    GameLogic game;
    RecordingHandler handler;
    StartNoPassRound(game, StrongSouthHands());
    Play(game, {"2C", "3C", "7C", "QC"});   // East wins
    Play(game, {"10D", "AD", "2D", "6D"});  // South wins and leads
    game.Handler = &handler;
    Player& south = game.Players()[0];
    ASSERT_TRUE(game.IsUndoAvailable(south));
    game.UndoFor(south);
    ASSERT_EQ(handler.LastRejected.size(), 2u);
    // The running trick is reported even though it is empty, so the finished trick sits at index 1
    // here as well.
    EXPECT_EQ(handler.LastRejected[0].Trick.Count(), 0);
    EXPECT_EQ(handler.LastRejected[1].Trick.GetCards(), D({"10D", "AD", "2D", "6D"}));
    EXPECT_EQ(game.CurrentPlayerSeat(), S::East);
    EXPECT_TRUE(game.Players()[3].HasCard(C("10D")));
    EXPECT_EQ(game.GetTable().Tricks().size(), 1u);
    // East led the trick taken back and is to play now, so a second undo has to wait.
    EXPECT_FALSE(game.IsUndoAvailable(south)) << "not South's turn";
}

TEST(UndoTest, QueenTakenBackLeavesTheScoreAndUndoReachesFurther) {
    GameLogic game;
    StartNoPassRound(game, StrongSouthHands());
    Play(game, {"2C", "3C", "7C", "QC"});
    Play(game, {"10D", "AD", "2D", "6D"});
    // North drops the queen under South's ace, worth 13 points but just one point card, which is
    // why the two counters are checked separately.
    Play(game, {"AS", "2S", "QS", "8S"});  // South takes the queen
    Player& south = game.Players()[0];
    ASSERT_TRUE(game.Score().GetScoreData(S::South).QueenOfSpades);
    ASSERT_EQ(game.Score().GetScoreData(S::South).Round, 13);
    ASSERT_EQ(south.CollectedPointCardsNum(), 1);

    game.UndoFor(south);
    EXPECT_FALSE(game.Score().GetScoreData(S::South).QueenOfSpades);
    EXPECT_EQ(game.Score().GetScoreData(S::South).Round, 0);
    EXPECT_EQ(south.CollectedPointCardsNum(), 0);
    EXPECT_TRUE(game.Players()[2].HasCard(Card::QueenOfSpades));
    EXPECT_EQ(game.CurrentPlayerSeat(), S::South) << "South led the trick taken back";
    ASSERT_TRUE(game.IsUndoAvailable(south));
    // After the first undo South again leads an empty trick, so the next undo removes the trick
    // before it, which East led. Finished tricks go from three to two to one.
    game.UndoFor(south);
    EXPECT_EQ(game.CurrentPlayerSeat(), S::East);
    EXPECT_EQ(game.GetTable().Tricks().size(), 1u);
}

TEST(UndoTest, WithACardOnTheCurrentTrickOnlyThatTrickGoesBack) {
    GameLogic game;
    RecordingHandler handler;
    StartNoPassRound(game, StrongSouthHands());
    Play(game, {"2C", "3C", "7C", "QC"});
    Play(game, {"10D", "AD", "2D", "6D"});
    Play(game, {"AS", "2S"});
    game.Handler = &handler;
    game.UndoFor(game.Players()[0]);
    // South's AS lies on the running trick, so that trick alone goes back, and both finished
    // tricks stay.
    ASSERT_EQ(handler.LastRejected.size(), 1u);
    EXPECT_EQ(handler.LastRejected[0].Trick.Count(), 2);
    EXPECT_EQ(game.GetTable().Tricks().size(), 2u);
    EXPECT_EQ(game.CurrentPlayerSeat(), S::South);
    EXPECT_TRUE(game.Players()[0].HasCard(C("AS")));
    EXPECT_TRUE(game.Players()[1].HasCard(C("2S")));
}
