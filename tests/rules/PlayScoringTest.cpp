/*
 * Drives rounds of Hearts through the game object to pin down which cards a seat may play, which
 * error a refused call raises, what a set of collected cards is worth, and how a round and a game
 * end. Fixed hands dealt without passing are the usual start, and a recording handler keeps the
 * notifications in the order they arrive. Where playing up to a situation would take long, state
 * is written directly through GameLogicAccess or cards are added to the collections. Seats run
 * South, West, North, East, both as indexes 0 to 3 and as turn order, so a list of cards also
 * decides who plays which.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RulesTestSupport.h"

using namespace HeartsTest;
using S = PlayerSeatType;
using ::testing::ElementsAre;

namespace {

// Turns a refusal into text that can be compared in one line. A call that goes through yields "no
// error", so a missing refusal shows up as a plain mismatch. Only GameLogicException is caught;
// any other exception escapes and fails the test.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const GameLogicException& e) {
        return e.what();
    }
    return "no error";
}

Deck Playable(GameLogic& game, S seat) { return game.GetPlayableCards(*game.GetPlayerBySeat(seat)); }

}  // namespace

TEST(PlayRulesTest, FirstTrickRules) {
    GameLogic game;
    StartNoPassRound(game, VoidWestHands());
    Player& south = game.Players()[0];
    // The first trick must open with 2C, so its holder has exactly one playable card and every
    // other choice is refused.
    EXPECT_EQ(Playable(game, S::South), D({"2C"}));
    EXPECT_EQ(ErrorOf([&] { game.SetPlayCard(south, C("3C")); }), "Play: Card isn't playable");
    PlayCard(game, "2C");
    // West: no clubs, holds QS and hearts: only the diamonds.
    EXPECT_EQ(Playable(game, S::West), D({"5D", "6D", "7D", "8D", "9D", "10D"}));
    PlayCard(game, "5D");
    PlayCard(game, "8C");
    // East is void in clubs as well. Its high spades are allowed because only hearts and the queen
    // are held back on the first trick, so AH, which East also holds, is absent from the set.
    EXPECT_EQ(Playable(game, S::East), D({"JD", "QD", "KD", "AD", "KS", "AS"}));

    // A hand of only hearts and the queen may play any of them on the first trick.
    GameLogic other;
    // East gets QS and twelve hearts, and the last heart, AH, goes to South. Holding back point
    // cards would leave East with nothing to play, so the restriction has to give way. North has
    // neither clubs nor point cards, which gives the plain void case in the same deal.
    StartNoPassRound(other, Hands(D({"2C", "3C", "4C", "5C", "6C", "7C", "8C", "AH", "2D", "3D", "4D", "5D", "6D"}),
                                  D({"9C", "10C", "JC", "QC", "KC", "AC", "7D", "8D", "9D", "10D", "JD", "QD", "KD"}),
                                  D({"AD", "2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "KS", "AS"}),
                                  D({"QS", "2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "10H", "JH", "QH", "KH"})));
    PlayCard(other, "2C");
    PlayCard(other, "9C");
    EXPECT_EQ(Playable(other, S::North).Count(), 13) << "no clubs, nothing to filter";
    PlayCard(other, "2S");
    EXPECT_EQ(Playable(other, S::East).Count(), 13);
}

TEST(PlayRulesTest, LeadAndFollowAfterTheFirstTrick) {
    GameLogic game;
    StartNoPassRound(game, VoidWestHands());
    // Trick 1: North wins with 8C.
    for (const char* c : {"2C", "5D", "8C", "JD"}) PlayCard(game, c);
    EXPECT_EQ(game.CurrentPlayerSeat(), S::North);
    // North leads a spade from a hand that won with 8C, so the first-trick limits no longer apply
    // and QS can fall on this trick.
    PlayCard(game, "6S");
    // East follows spades; South too; West is void in spades and may now play anything, QS or hearts too.
    PlayCard(game, "KS");
    PlayCard(game, "2S");
    EXPECT_EQ(Playable(game, S::West), D({"QS"})) << "the queen is West's only spade";
    PlayCard(game, "QS");
    EXPECT_FALSE(game.IsHeartsBroken()) << "the queen never breaks hearts";
    // East won with KS and leads: hearts not broken, so only non-hearts.
    EXPECT_EQ(game.CurrentPlayerSeat(), S::East);
    EXPECT_EQ(Playable(game, S::East), D({"QD", "KD", "AD", "AS"}));
}

TEST(PlayRulesTest, HeartsLeadOnlyWhenBrokenOrNothingElse) {
    GameLogic game;
    RecordingHandler handler;
    game.Handler = &handler;
    StartNoPassRound(game, VoidWestHands());
    for (const char* c : {"2C", "5D", "8C", "JD"}) PlayCard(game, c);  // North wins
    for (const char* c : {"6S", "KS", "2S", "QS"}) PlayCard(game, c);  // East wins
    EXPECT_FALSE(Playable(game, S::East).HasSuit(CardSuitType::Hearts));
    for (const char* c : {"AS", "3S"}) PlayCard(game, c);
    EXPECT_EQ(Playable(game, S::West).Count(), 11) << "void in spades after the first trick: anything";
    // Clearing here makes the first entries below belong to the 2H play alone.
    handler.Reports.clear();
    PlayCard(game, "2H");  // West discards the first heart
    // Only the first three reports are compared, so later ones from the same play do not matter,
    // but at least three must exist for this range to be valid. Hearts are reported broken after
    // the play itself is reported.
    EXPECT_THAT(std::vector<std::string>(handler.Reports.begin(), handler.Reports.begin() + 3),
                ElementsAre("OnChangePlayCard West", "OnPlayTurn West", "OnHeartsBroken"));
    EXPECT_TRUE(game.IsHeartsBroken());
    PlayCard(game, "7S");
    EXPECT_EQ(game.CurrentPlayerSeat(), S::East);
    EXPECT_TRUE(Playable(game, S::East).HasCard(C("AH")));
    handler.Reports.clear();
    PlayCard(game, "AH");
    // Breaking hearts is a single event per round: the second heart played must not report it
    // again.
    EXPECT_EQ(std::count(handler.Reports.begin(), handler.Reports.end(), "OnHeartsBroken"), 0);

    // A leader holding only hearts may lead them while unbroken.
    GameLogic onlyHearts;
    // Each seat holds one suit. South's clubs win the first trick, to which East had to give a
    // heart, so hearts are already broken when the trick ends.
    StartNoPassRound(onlyHearts, SuitPerSeatHands());
    for (int i = 0; i < 4; ++i) PlayFirstPlayable(onlyHearts);
    EXPECT_EQ(onlyHearts.CurrentPlayerSeat(), S::South);
    // The flag is kept on the trick in which hearts broke, so it is cleared on the first trick.
    // The assertion after it confirms that no other trick still carries it.
    GameLogicAccess::TableOf(onlyHearts).Tricks()[0].SetHeartsBroken(false);
    ASSERT_FALSE(onlyHearts.IsHeartsBroken());
    // The current seat and the trick's leading seat are separate state, so both are moved to East
    // to make it a real leader. East has played one of its thirteen hearts, which leaves the
    // twelve expected below.
    GameLogicAccess::SetCurrentPlayerSeat(onlyHearts, S::East);
    GameLogicAccess::TableOf(onlyHearts).CurrentTrick().SetLeadingSeat(S::East);
    EXPECT_EQ(Playable(onlyHearts, S::East).Count(), 12);
}

TEST(PlayRulesTest, SelectionChecksAndMessages) {
    GameLogic game;
    RecordingHandler handler;
    game.Handler = &handler;
    StartNoPassRound(game, StrongSouthHands());
    Player& south = game.Players()[0];
    Player& west = game.Players()[1];
    EXPECT_EQ(ErrorOf([&] { game.SetPlayCard(west, C("2H")); }), "Play: Card isn't playable")
        << "playability is checked before the turn";
    // 3C passes the playability check, so this call gets as far as the turn check and shows the
    // second message in the sequence.
    EXPECT_EQ(ErrorOf([&] { game.SetPlayCard(west, C("3C")); }),
              "Play: Only current player can play card. Player Player West Current South");
    PlayCard(game, "2C");
    handler.Reports.clear();
    EXPECT_EQ(ErrorOf([&] { game.SetPlayCard(south, C("AC")); }),
              "Play: Only current player can play card. Player Player South Current West");
    // A refused selection must not notify the handler.
    EXPECT_TRUE(handler.Reports.empty());
    game.SetPlayCard(west, C("3C"));
    // Until PlayTurn is called a new selection simply replaces the old one, so 4C takes the place
    // of 3C without an unset in between.
    game.SetPlayCard(west, C("4C"));
    EXPECT_EQ(west.PlayCard(), C("4C"));
    game.UnsetPlayCard(west);
    EXPECT_EQ(ErrorOf([&] { game.PlayTurn(west); }), "Play: Player hasn't selected play card");
    game.SetPlayCard(west, C("3C"));
    game.PlayTurn(west);
    // West has played but its turn is not finished, so it is still the current player and the
    // refusal is about the second card, not about the turn.
    EXPECT_EQ(ErrorOf([&] { game.SetPlayCard(west, C("4C")); }), "Play: Player can't play card twice in a turn");
    game.FinishTurn();
    // The first FinishTurn handed the turn to North, who has not played a card yet, so a second
    // call has nothing to finish.
    EXPECT_EQ(ErrorOf([&] { game.FinishTurn(); }), "Finish Turn: You can't finish turn before playing card");
}

TEST(PlayRulesTest, PlayingTwiceInATurnIsRefused) {
    GameLogic game;
    StartNoPassRound(game, StrongSouthHands());
    Player& south = game.Players()[0];
    game.SetPlayCard(south, C("2C"));
    game.PlayTurn(south);
    // Still South's turn (not finished): any selection is refused, the 2C is gone so AC is checked.
    EXPECT_EQ(ErrorOf([&] { game.SetPlayCard(south, C("AC")); }), "Play: Player can't play card twice in a turn");
}

TEST(PlayRulesTest, FinishedGameAndPassStepRefusePlay) {
    GameLogic game;
    // The first round of a game passes cards, so the game stays in the pass step until PassCards
    // is called. Selecting a play card is refused there whatever the card.
    game.StartGame(100, false, false);
    Player& south = game.Players()[0];
    EXPECT_EQ(ErrorOf([&] { game.SetPlayCard(south, south.Hand()[0]); }), "Play: You can't set play card in pass step!");
    EXPECT_EQ(ErrorOf([&] { game.UnsetPlayCard(south); }), "Play: You can't unset play card in pass step!");
    // The pass step is still active when the flag is set, so the changed message shows that the
    // finished check comes before the pass step check.
    GameLogicAccess::SetGameFinished(game, true);
    EXPECT_EQ(ErrorOf([&] { game.SetPlayCard(south, south.Hand()[0]); }), "Play: You can't play card when game is finished");
}

TEST(PlayRulesTest, TrickByAComputerSeatSetsTheFlagAndSouthNeverClearsIt) {
    GameLogic game;
    StartNoPassRound(game, StrongSouthHands());
    for (const char* c : {"2C", "3C", "7C", "QC"}) PlayCard(game, c);  // East wins
    EXPECT_TRUE(game.TrickWasDoneByAI);
    // East leads 10D and South takes the trick with AD. The flag keeps its value from the earlier
    // trick, so it does not tell who won the latest one.
    for (const char* c : {"10D", "AD", "2D", "6D"}) PlayCard(game, c);  // South wins
    EXPECT_EQ(game.CurrentPlayerSeat(), S::South);
    EXPECT_TRUE(game.TrickWasDoneByAI);
}

TEST(PlayRulesTest, ScoreOfTheCurrentTrick) {
    for (bool jack : {true, false}) {
        GameLogic game;
        StartNoPassRound(game, StrongSouthHands(), false, jack);
        // The cards go straight into the trick, past the hands and the legality checks, so the
        // seats need not hold them. QS counts 13, the two hearts 1 each and JD minus 10 when its
        // rule is on: 13 + 1 + 1 - 10 = 5, otherwise 15.
        Trick& trick = GameLogicAccess::TableOf(game).CurrentTrick();
        for (auto [seat, card] : {std::pair{S::South, "QS"}, {S::West, "JD"}, {S::North, "2H"}, {S::East, "3H"}})
            trick.PlayCard(seat, C(card));
        EXPECT_EQ(game.GetScoreOfCurrentTrick(), jack ? 5 : 15);
    }
}

// ---------------------------------------------------------------- scoring

namespace {

// One row of the scoring table: the rule switches, the cards each seat has collected, and the
// expected points and flags. Every array is in seat order South, West, North, East. A row need not
// place all the cards, because only the collections are scored.
struct ScoreCase {
    const char* name;
    bool moon, jack;
    std::array<std::vector<const char*>, 4> collected;  // per seat, South first
    std::array<int, 4> round;
    std::array<bool, 4> queen, jackFlag, moonFlag;
};

// The fourteen cards that count towards a moon, worth 13 + 13 = 26 points. JD is left out because
// its bonus neither helps nor hinders a moon.
std::vector<const char*> AllPoints() {
    return {"QS", "2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "10H", "JH", "QH", "KH", "AH"};
}

// The list is taken by value, so the caller's list stays as it was.
std::vector<const char*> With(std::vector<const char*> cards, const char* extra) {
    cards.push_back(extra);
    return cards;
}

}  // namespace

TEST(ScoringTest, RoundPointsByRuleTable) {
    const std::vector<const char*> none;
    const std::array<bool, 4> F{false, false, false, false};
    // A moon gives the shooter 0 and the others 26 each, and the jack's minus 10 is applied on top
    // for whoever holds it: -10 for a shooter with JD, or 26 - 10 = 16 for another seat. All
    // thirteen hearts without QS are worth 13 and are no moon, since the test is on fourteen
    // cards.
    const std::vector<ScoreCase> cases{
        {"queen and three hearts", false, false,
         {{{"QS", "2H", "3H", "4H", "2C"}, {"5H", "6H", "7H", "8H", "9H", "10H", "JH", "QH", "KH", "AH"}, none, none}},
         {16, 10, 0, 0}, {true, false, false, false}, F, F},
        {"everything, moon rule off", false, false, {{AllPoints(), none, none, none}}, {26, 0, 0, 0},
         {true, false, false, false}, F, F},
        {"moon", true, false, {{AllPoints(), none, none, none}}, {0, 26, 26, 26}, {true, false, false, false}, F,
         {true, false, false, false}},
        {"moon with the jack", true, true, {{With(AllPoints(), "JD"), none, none, none}}, {-10, 26, 26, 26},
         {true, false, false, false}, {true, false, false, false}, {true, false, false, false}},
        {"moon, jack to another seat", true, true, {{AllPoints(), {"JD"}, none, none}}, {0, 16, 26, 26},
         {true, false, false, false}, {false, true, false, false}, {true, false, false, false}},
        {"jack rule off", false, false, {{AllPoints(), {"JD", "2C"}, none, none}}, {26, 0, 0, 0},
         {true, false, false, false}, F, F},
        {"jack rule on", false, true, {{none, {"JD", "2H"}, none, none}}, {0, -9, 0, 0}, F, {false, true, false, false},
         F},
        {"thirteen point cards are no moon", true, false,
         {{{"2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "10H", "JH", "QH", "KH", "AH"}, {"QS"}, none, none}},
         {13, 13, 0, 0}, {false, true, false, false}, F, F},
    };
    for (const ScoreCase& c : cases) {
        GameLogic game;
        RecordingHandler handler;
        StartNoPassRound(game, StrongSouthHands(), c.moon, c.jack);
        auto& finished = GameLogicAccess::FinishedRoundScoresOf(game);
        finished[0].GetScoreData(S::South).Round = 7;  // earlier rounds feed Total
        finished[2].GetScoreData(S::East).Round = 3;
        // Set on the record that is about to be replaced. It must turn up both in the new record
        // and in the previous one handed to the handler, while a queen collected now sets only
        // QueenOfSpades.
        game.Score().GetScoreData(S::West).HadQueenOfSpades = true;
        for (int seat = 0; seat < 4; ++seat) {
            Deck deck;
            for (const char* card : c.collected[seat]) deck.Add(C(card));
            game.Players()[seat].AddToCollection(deck);
        }
        // Attached only after the setup, so the single expected report can come from nothing but
        // the recalculation.
        game.Handler = &handler;
        game.RecalculateCurrentRoundScore();
        for (int seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(std::string(c.name) + " seat " + std::to_string(seat));
            const auto entry = game.Score().GetScoreData(SeatFromIndex(seat));
            EXPECT_EQ(entry.Round, c.round[seat]);
            // Total is the round's points plus those of the finished rounds. For the moon with the
            // jack, South gets -10 + 7 = -3 and East 26 + 3 = 29.
            EXPECT_EQ(entry.Total, c.round[seat] + (seat == 0 ? 7 : seat == 3 ? 3 : 0));
            EXPECT_EQ(entry.QueenOfSpades, c.queen[seat]);
            EXPECT_EQ(entry.JackOfDiamonds, c.jackFlag[seat]);
            EXPECT_EQ(entry.ShootTheMoon, c.moonFlag[seat]);
            EXPECT_EQ(entry.HadQueenOfSpades, seat == 1) << "carried over from the previous record";
        }
        EXPECT_THAT(handler.Reports, ElementsAre("OnUpdateScore"));
        EXPECT_TRUE(handler.LastPrevious.GetScoreData(S::West).HadQueenOfSpades);
        EXPECT_EQ(handler.LastCurrent, game.Score());
    }
}

TEST(ScoringTest, MoonIsRecognisedBeforeTheLastTrick) {
    GameLogic game;
    // South holds every club and wins every trick; West and North dump their points from the second trick.
    StartNoPassRound(game,
                     Hands(D({"2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C", "10C", "JC", "QC", "KC", "AC"}),
                           D({"2H", "3H", "4H", "5H", "6H", "7H", "8H", "2D", "3D", "4D", "5D", "6D", "7D"}),
                           D({"9H", "10H", "JH", "QH", "KH", "AH", "QS", "2S", "3S", "4S", "5S", "6S", "7S"}),
                           D({"8D", "9D", "10D", "JD", "QD", "KD", "AD", "8S", "9S", "10S", "JS", "KS", "AS"})),
                     true, false);
    for (int trick = 0; trick < 13; ++trick) {
        for (int turn = 0; turn < 4; ++turn) {
            Player& p = game.GetCurrentPlayer();
            const Deck playable = game.GetPlayableCards(p);
            Card card = playable[0];
            // Takes a point card over any other and QS over any heart. South has only clubs to
            // lead and East has no point cards, so West and North alone feed points to South.
            for (Card c : playable)
                if (c.IsPointCard() && (!card.IsPointCard() || c == Card::QueenOfSpades)) card = c;
            game.SetPlayCard(p, card);
            game.PlayTurn(p);
            game.FinishTurn();
        }
        // Checked after each complete trick. The first trick carries no points, then West and
        // North give one point card each, so fourteen cards take seven more tricks and the count
        // is full at index 7, with five tricks still to play.
        if (game.Players()[0].CollectedPointCardsNum() == GameLogic::ScoreCardsToShootTheMoon) {
            EXPECT_EQ(trick, 7);
            EXPECT_TRUE(game.Score().GetScoreData(S::South).ShootTheMoon);
            EXPECT_EQ(game.Score().GetScoreData(S::South).Round, 0);
            EXPECT_EQ(game.Score().GetScoreData(S::West).Round, 26);
            return;
        }
    }
    FAIL() << "South never collected the fourteen point cards";
}

// ---------------------------------------------------------------- end of round and game

namespace {

// A round at its last trick: each seat holds one club; the collections and earlier rounds are given.
void SetUpLastTrick(GameLogic& game, const std::array<int, 4>& earlier, const std::array<Deck, 4>& collected,
                    int goal) {
    StartNoPassRound(game, StrongSouthHands());
    auto& finished = GameLogicAccess::FinishedRoundScoresOf(game);
    // One finished round makes the round in play index 1, so the index is 2 once it ends.
    finished.assign(1, RoundScore());
    for (int seat = 0; seat < 4; ++seat) {
        auto& entry = finished[0].GetScoreData(SeatFromIndex(seat));
        entry.Round = entry.Total = earlier[seat];
    }
    // South leads the lowest of four clubs, so East's 6C always takes the last trick. The trick
    // has no point cards, and the points come from the given collections alone.
    const char* last[] = {"3C", "4C", "5C", "6C"};
    for (int seat = 0; seat < 4; ++seat) {
        Player& p = game.Players()[seat];
        p.InitHand(D({last[seat]}));
        p.AddToCollection(collected[seat]);
    }
    GameLogicAccess::TableOf(game).Tricks().resize(12);
    GameLogicAccess::SetGoalScore(game, goal);
    GameLogicAccess::SetCurrentPlayerSeat(game, S::South);
    GameLogicAccess::TableOf(game).CurrentTrick().SetLeadingSeat(S::South);
}

Deck AllPointCards() {
    Deck deck;
    for (const char* c : AllPoints()) deck.Add(C(c));
    return deck;
}

}  // namespace

TEST(GameEndTest, LastTrickReportsInOrderAndTheLowestTotalWins) {
    struct Case {
        std::array<int, 4> earlier;
        int goal;
        bool finished;
        S winner;
    };
    // East adds 26 to its earlier total. 75 + 26 = 101 ends the game and West beats North on the
    // tie at 33; 74 + 26 = 100 shows that reaching the goal exactly is enough, with South first
    // among four equal totals. 50 + 26 = 76 does not end it, and the winner still reads South
    // although West is lower, so GameWinner has meaning only after GameFinished.
    for (const Case& c : {Case{{40, 33, 33, 75}, 100, true, S::West}, Case{{100, 100, 100, 74}, 100, true, S::South},
                          Case{{40, 33, 33, 50}, 100, false, S::South}}) {
        GameLogic game;
        RecordingHandler handler;
        SetUpLastTrick(game, c.earlier, {Deck(), Deck(), Deck(), AllPointCards()}, c.goal);
        game.Handler = &handler;
        for (int i = 0; i < 3; ++i) PlayFirstPlayable(game);
        // Drops the reports of the first three cards, so the list holds just what the closing card
        // sets off.
        handler.Reports.clear();
        PlayFirstPlayable(game);
        std::vector<std::string> expected{"OnChangePlayCard East", "OnPlayTurn East", "OnCollectCards East",
                                          "OnUpdateScore",         "OnFinishTurn East", "OnRoundFinish"};
        if (c.finished) expected.push_back("OnGameFinish");
        EXPECT_EQ(handler.Reports, expected);
        EXPECT_TRUE(game.RoundFinished());
        EXPECT_EQ(game.GameFinished(), c.finished);
        EXPECT_EQ(game.GameWinner(), c.winner);
        EXPECT_EQ(game.Score().GetScoreData(S::East).Total, c.earlier[3] + 26);
        // The round's record is shared with the finished list and the round index has moved on.
        EXPECT_EQ(&game.Score(), &game.FinishedRoundScores().back());
        EXPECT_EQ(game.GetRoundIndex(), 2);
        // The index already points at the coming round, so this is the direction of the next pass.
        // East stays the current seat as winner of the last trick.
        EXPECT_EQ(game.GetPassDirection(), PassDirection::Front);
        EXPECT_EQ(game.CurrentPlayerSeat(), S::East);
    }
}

TEST(GameEndTest, RoundFinishIsReportedWhileTheGameIsNotYetFinished) {
    // Reads the game state from inside the callback. The flag starts as true, so the test also
    // fails if OnRoundFinish is never called.
    struct Probe : RecordingHandler {
        GameLogic* Game = nullptr;
        bool FinishedAtRoundFinish = true;
        void OnRoundFinish() override { FinishedAtRoundFinish = Game->GameFinished(); }
    } probe;
    GameLogic game;
    SetUpLastTrick(game, {90, 0, 0, 0}, {AllPointCards(), Deck(), Deck(), Deck()}, 100);
    probe.Game = &game;
    game.Handler = &probe;
    for (int i = 0; i < 4; ++i) PlayFirstPlayable(game);
    EXPECT_TRUE(game.GameFinished());
    EXPECT_FALSE(probe.FinishedAtRoundFinish);
}

TEST(GameEndTest, NextRoundReplacesTheSharedScore) {
    GameLogic game;
    // 10 + 26 = 36 stays below the goal of 100, so another round may be started.
    SetUpLastTrick(game, {10, 0, 0, 0}, {AllPointCards(), Deck(), Deck(), Deck()}, 100);
    for (int i = 0; i < 4; ++i) PlayFirstPlayable(game);
    ASSERT_FALSE(game.GameFinished());
    game.StartRound();
    EXPECT_NE(&game.Score(), &game.FinishedRoundScores().back());
    // Must come before any GetScoreData call on this score, because reading an entry creates it.
    EXPECT_TRUE(game.Score().Players().Empty());
    EXPECT_EQ(game.FinishedRoundScores().back().GetScoreData(S::South).Total, 36);
    EXPECT_TRUE(game.PassStep()) << "round index 2 passes across";
}
