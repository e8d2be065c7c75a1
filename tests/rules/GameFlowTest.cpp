/*
 * Follows a game from its start through dealing and passing to the first turn, checking state,
 * refusals and the order of reports to the handler. StartGame reports the game, deals, then
 * reports the round; unless it is a no-pass round, play waits until all four seats have chosen
 * three cards and PassCards is called. Seats are indexed South, West, North, East, and a left pass
 * goes to the next index. Handlers are called in the middle of these steps, so several tests check
 * what is already true at that moment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RulesTestSupport.h"
#include "rules/ArgumentException.h"
#include "rules/RandomSource.h"

using namespace HeartsTest;
using S = PlayerSeatType;
using ::testing::ElementsAre;

namespace {

// Checks the state at OnGameStart and OnRoundStart from inside the reports.
class StartObserver : public RecordingHandler {
public:
    GameLogic* Game = nullptr;
    // The value -1 shows that the report never came, which a count of zero could not.
    int PlayersAtGameStart = -1;
    int CardsAtGameStart = -1;
    void OnGameStart() override {
        // The base handler is called first so that the report still lands in the list the test
        // compares.
        RecordingHandler::OnGameStart();
        // These values must be taken inside the callback, because by the time StartGame returns
        // the hands have been dealt.
        PlayersAtGameStart = static_cast<int>(Game->Players().size());
        CardsAtGameStart = 0;
        for (const Player& p : Game->Players()) CardsAtGameStart += p.Hand().Count();
    }
};

// Compares the whole message of a GameLogicException. Any other exception type is not caught here
// and fails the test by escaping.
void ExpectMessage(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "expected: " << message;
    } catch (const GameLogicException& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

}  // namespace

TEST(GameFlowTest, NewGameReportsStartThenDealsSortedHandsIntoThePassStep) {
    RandomSource random(1);
    GameLogic game;
    game.SetRandomSource(random);
    StartObserver handler;
    handler.Game = &game;
    game.Handler = &handler;
    game.StartGame(100, true, true);

    // The players already sit at the table at OnGameStart, but their hands are empty until the
    // deal that comes before OnRoundStart.
    EXPECT_THAT(handler.Reports, ElementsAre("OnGameStart", "OnRoundStart"));
    EXPECT_EQ(handler.PlayersAtGameStart, 4);
    EXPECT_EQ(handler.CardsAtGameStart, 0);
    Deck all;
    for (const Player& p : game.Players()) {
        EXPECT_EQ(p.Hand().Count(), 13);
        Deck sorted = p.Hand();
        // Sorting a copy must change nothing, which proves that the hand was dealt in sorted
        // order.
        sorted.SortDeck();
        EXPECT_EQ(sorted, p.Hand());
        all.AddRange(p.Hand());
    }
    // Four hands of 13 make 52 cards, so finding all 52 positions also rules out duplicates.
    for (int pos = 0; pos < 52; ++pos) EXPECT_TRUE(all.HasCard(Card::FromPosition(pos)));
    EXPECT_TRUE(game.PassStep());
    EXPECT_EQ(game.GetPassDirection(), PassDirection::Left);
    EXPECT_TRUE(game.Score().Players().Empty());
    EXPECT_EQ(game.GoalScore(), 100);
    EXPECT_TRUE(game.ShootTheMoon());
    EXPECT_TRUE(game.JackOfDiamonds());
}

TEST(GameFlowTest, FourthRoundHasNoPassAndStartsPlayAtOnce) {
    GameLogic game;
    RecordingHandler handler;
    game.Handler = &handler;
    StartNoPassRound(game, StrongSouthHands());
    EXPECT_FALSE(game.PassStep());
    EXPECT_EQ(game.GetPassDirection(), PassDirection::NoPass);
    // Starting this round may leave earlier reports in the list, so only the last two are checked.
    ASSERT_GE(handler.Reports.size(), 2u);
    EXPECT_EQ(handler.Reports[handler.Reports.size() - 2], "OnRoundStart");
    EXPECT_EQ(handler.Reports.back(), "OnStartTurn South");
    EXPECT_EQ(game.CurrentPlayerSeat(), S::South);
    EXPECT_EQ(game.GetTable().CurrentTrick().LeadingSeat(), S::South);
    for (const auto& [seat, entry] : game.Score().Players()) {
        EXPECT_FALSE(entry.HadQueenOfSpades);
        EXPECT_FALSE(entry.HadJackOfDiamonds);
    }
    // The score flags are set by a pass, not by the deal, so holding the queen is not enough to
    // set them.
    EXPECT_FALSE(game.Score().GetScoreData(S::North).HadQueenOfSpades) << "North holds the queen, no pass";
}

TEST(GameFlowTest, PassRefusalsChangeNothing) {
    GameLogic game;
    const auto hands = StrongSouthHands();
    game.StartGame(100, false, false, &hands);
    Player& south = game.Players()[0];
    Player& west = game.Players()[1];
    for (int i = 0; i < 3; ++i) game.SetPassCard(south, south.Hand()[i]);
    // West is one card short, and North and East have chosen none. The pass is all or nothing, so
    // South's complete choice must not move either.
    for (int i = 0; i < 2; ++i) game.SetPassCard(west, west.Hand()[i]);
    const Deck southBefore = south.Hand();
    ExpectMessage([&] { game.PassCards(); }, "Pass: All players have to pass 3 cards!");
    EXPECT_EQ(south.Hand(), southBefore);
    EXPECT_TRUE(game.PassStep());

    GameLogic playing;
    StartNoPassRound(playing, hands);
    Player& p = playing.Players()[0];
    ExpectMessage([&] { playing.SetPassCard(p, C("2C")); }, "Pass: You can't set cards to pass in non-pass step!");
    ExpectMessage([&] { playing.UnsetPassCard(p, C("2C")); }, "Pass: You can't unset cards to pass in non-pass step!");
    ExpectMessage([&] { playing.PassCards(); }, "Pass: You can't pass cards in non-pass step!");
}

TEST(GameFlowTest, LeftPassMovesTheQueenAndRecordsWhoHeldIt) {
    GameLogic game;
    RecordingHandler handler;
    int hookCalls = 0;
    // The hook is installed before StartGame yet counts a single call, so dealing does not raise
    // it, and the twelve moved cards raise it once together. It runs after OnPassCards and before
    // the turn starts.
    game.HandCardsChanged = [&] {
        ++hookCalls;
        EXPECT_EQ(handler.Reports.back(), "OnPassCards") << "the hand event follows the pass report";
    };
    game.Handler = &handler;
    const auto hands = StrongSouthHands();
    game.StartGame(100, false, true, &hands);
    Player& south = game.Players()[0];
    // South gives away the two of clubs along with two high spades, which hands the opening lead
    // to West.
    for (const char* c : {"AS", "KS", "2C"}) game.SetPassCard(south, C(c));
    for (int seat = 1; seat < 4; ++seat) {
        Player& p = game.Players()[seat];
        // Hands are sorted, so indexes 12, 11 and 10 are the last three cards in suit and rank
        // order.
        for (int i = 0; i < 3; ++i) game.SetPassCard(p, p.Hand()[12 - i]);
    }
    // Each other seat passes its three highest: North sends 4H, QS and 7S to East.
    handler.Reports.clear();
    game.PassCards();

    const Player& west = game.Players()[1];
    EXPECT_TRUE(west.HasCard(C("AS")));
    EXPECT_TRUE(west.HasCard(C("2C")));
    // After the pass this list no longer describes cards in the hand: AS is still listed but now
    // belongs to West.
    EXPECT_EQ(south.PassCards(), D({"AS", "KS", "2C"})) << "the choice stays listed";
    EXPECT_FALSE(south.HasCard(C("AS")));
    EXPECT_EQ(south.Hand().Count(), 13);
    Deck sorted = west.Hand();
    sorted.SortDeck();
    EXPECT_EQ(sorted, west.Hand());
    // North passed QS to East.
    EXPECT_TRUE(game.Score().GetScoreData(S::East).HadQueenOfSpades);
    EXPECT_FALSE(game.Score().GetScoreData(S::North).HadQueenOfSpades);
    EXPECT_TRUE(game.Score().GetScoreData(S::North).HadJackOfDiamonds == game.Players()[2].HasCard(C("JD")));
    ASSERT_EQ(handler.LastPass.size(), 12u);
    // Moves are grouped by giver in seat order, three apiece: entries 0 to 2 come from South, 3 to
    // 5 from West and 9 to 11 from East, whose receiver wraps round to South.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(handler.LastPass[i].To, S::West);
    EXPECT_EQ(handler.LastPass[0].Card, C("AS"));
    EXPECT_EQ(handler.LastPass[2].Card, C("2C"));
    for (int i = 3; i < 6; ++i) EXPECT_EQ(handler.LastPass[i].To, S::North);
    for (int i = 9; i < 12; ++i) EXPECT_EQ(handler.LastPass[i].To, S::South);
    EXPECT_EQ(hookCalls, 1);
    EXPECT_FALSE(game.PassStep());
    // West now holds the two of clubs and leads.
    EXPECT_THAT(handler.Reports, ElementsAre("OnPassCards", "OnStartTurn West"));
}

TEST(GameFlowTest, UnsetOfAnUnchosenCardStillReports) {
    GameLogic game;
    RecordingHandler handler;
    game.Handler = &handler;
    game.StartGame(100, false, false);
    Player& south = game.Players()[0];
    handler.Reports.clear();
    // No card was chosen, so the selection does not change, but the handler is told anyway. A
    // handler must not take the report as proof of a difference.
    game.UnsetPassCard(south, south.Hand()[0]);
    EXPECT_THAT(handler.Reports, ElementsAre("OnChangePassCards South"));
}

TEST(GameFlowTest, SelectedCardsAreThePassSelectionThenThePlayCard) {
    GameLogic game;
    const auto hands = StrongSouthHands();
    game.StartGame(100, false, false, &hands);
    Player& south = game.Players()[0];
    game.SetPassCard(south, C("AS"));
    // The meaning depends on the step: during passing it is the pass selection, even an incomplete
    // one, and during play it is the single card set to be played.
    EXPECT_EQ(game.GetSelectedCards(south), D({"AS"}));

    GameLogic playing;
    StartNoPassRound(playing, hands);
    Player& p = playing.Players()[0];
    EXPECT_EQ(playing.GetSelectedCards(p).Count(), 0);
    playing.SetPlayCard(p, C("2C"));
    EXPECT_EQ(playing.GetSelectedCards(p), D({"2C"}));
}

TEST(GameFlowTest, PredefinedHandsMustBeFour) {
    GameLogic game;
    game.StartGame(100, false, false);
    SeatMap<Deck> three;
    three.Set(S::South, Deck());
    three.Set(S::West, Deck());
    three.Set(S::North, Deck());
    const Deck before = game.Players()[0].Hand();
    // This error is an ArgumentException, so the message helper for game logic errors cannot be
    // used.
    try {
        game.StartRound(&three);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Predefined hands has to be list of 4 decks");
    }
    // The number of hands is checked before anything is dealt, so a refused call leaves the
    // running round's hands alone.
    EXPECT_EQ(game.Players()[0].Hand(), before);
}

// The computer seats choose their pass cards inside OnRoundStart; the round stays in its pass step.
TEST(GameFlowTest, HandlerMayChoosePassCardsInsideRoundStart) {
    struct ChoosingHandler : RecordingHandler {
        GameLogic* Game = nullptr;
        void OnRoundStart() override {
            RecordingHandler::OnRoundStart();
            for (int seat = 1; seat < 4; ++seat) {
                Player& p = Game->Players()[seat];
                // This calls back into the game while it is still reporting the round, so the
                // hands and the pass step must be in place before OnRoundStart is sent.
                for (int i = 0; i < GameLogic::PassCardsCount; ++i) Game->SetPassCard(p, p.Hand()[i]);
            }
        }
    } handler;
    GameLogic game;
    handler.Game = &game;
    game.Handler = &handler;
    game.StartGame(100, false, false);
    EXPECT_TRUE(game.PassStep());
    for (int seat = 1; seat < 4; ++seat) EXPECT_EQ(game.Players()[seat].PassCards().Count(), 3);
    // Seats 1 to 3 choose in order, so the last report belongs to East's third card.
    EXPECT_EQ(handler.Reports.back(), "OnChangePassCards East");
    Player& south = game.Players()[0];
    // South's three cards complete the twelve that PassCards demands. Choices made inside the
    // callback count the same as those made afterwards.
    for (int i = 0; i < GameLogic::PassCardsCount; ++i) game.SetPassCard(south, south.Hand()[i]);
    game.PassCards();
    EXPECT_FALSE(game.PassStep());
}
