/*
 * Tests the controller that deals, plays, finishes and restarts a game, mostly through the full
 * table scene and its task queue. South's choices go through the same actor calls that a tap on a
 * card ends in, and the results are read back from the game logic, the saved record and the
 * registries of cards and actors. A journal component listens on the event dispatcher where the
 * order or timing of events matters. Tests without a scene build just the registries they need.
 */
#include "game/session/GameController.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "game/session/AiController.h"
#include "game/View/CardViewSelection.h"
#include "game/Events/IGameFinish.h"
#include "game/Events/IGameResume.h"
#include "game/Events/IGameStart.h"
#include "game/Events/IPlayTurn.h"
#include "game/Events/IRoundStart.h"
#include "game/Events/ITurnStart.h"
#include "game/Events/IUndoUse.h"

using namespace Hearts;
using HeartsLogic::PlayerSeatType;

namespace {

// Writes down the game events the tests look at, with the game time of each play.
class EventJournal final : public Engine::Component,
                           public IGameStart,
                           public IGameResume,
                           public IRoundStart,
                           public IGameFinish,
                           public ITurnStart,
                           public IPlayTurn,
                           public IUndoUse {
    ENGINE_TYPE_NAME("Tests.EventJournal")
public:
    // Names are added in order of arrival, so a test can compare the whole sequence and would
    // notice an event raised twice.
    void OnGameStart() override { names.push_back("GameStart"); }
    void OnGameResume() override {
        names.push_back("GameResume");
        actorsAtResume = static_cast<int>(ActorControllerRegistry::Instance()->GetAll().size());
    }
    void OnRoundStart() override { names.push_back("RoundStart"); }
    void OnGameFinish() override { names.push_back("GameFinish"); }
    void OnTurnStart(const HeartsLogic::Player& player) override {
        // Each new turn of a seat overwrites its earlier time, so a play is measured from the
        // latest start of that seat's turn. Scaled game time is used, so the result does not
        // depend on how fast the test itself runs.
        turnStart[player.SeatType()] = GetWorld().GetTime().ScaledTime();
    }
    void OnPlayTurn(const HeartsLogic::Player& player) override {
        plays.push_back(
            {player.SeatType(), GetWorld().GetTime().ScaledTime() - turnStart[player.SeatType()]});
    }
    void OnUndoUse() override { ++undos; }

    struct Play {
        PlayerSeatType Seat;
        double SinceTurnStart;
    };
    std::vector<std::string> names;
    std::map<PlayerSeatType, double> turnStart;
    std::vector<Play> plays;
    int undos = 0;
    int actorsAtResume = -1;

protected:
    // Subscribing needs a living dispatcher, so the dispatcher object must be created before the
    // journal.
    void Awake() override { GameEventsDispatcher::Instance()->Subscribe(*this); }
    void OnDestroy() override {
        // When the world is torn down the dispatcher may already be gone, and then there is
        // nothing left to unsubscribe from.
        if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
    }
};

class GameControllerTest : public TableFixture {
protected:
    // Creates the journal on first use and returns the same one afterwards. The world owns the
    // component; the fixture keeps a plain pointer, valid as long as that world lives.
    EventJournal& Journal() {
        if (!journal) journal = &World().CreateObject("Journal").AddComponent<EventJournal>();
        return *journal;
    }
    // The bus must exist before the journal subscribes and the journal before the controller starts.
    void OpenJournaledScene(bool confirm = false) {
        World().CreateObject("GameEventsDispatcher").AddComponent<GameEventsDispatcher>();
        Journal();
        OpenScene(confirm);
    }
    EventJournal* journal = nullptr;
};

TEST_F(GameControllerTest, NewSceneDealsAndTheRecordHoldsNoGameUntilTheFirstChoice) {
    OpenJournaledScene();
    ASSERT_NE(Controller().Logic(), nullptr);
    // Both events are raised while the scene opens, so they are seen because the journal was
    // subscribed beforehand.
    EXPECT_THAT(Journal().names, ::testing::ElementsAre("GameStart", "RoundStart"));
    EXPECT_EQ(CardViewRegistry::Instance()->GetAll().size(), 52u);
    // Each view's object is named once after its card.
    EXPECT_EQ(CardViewRegistry::Instance()->Get(HeartsLogic::Card::QueenOfSpades).Owner().Name(),
              "Card Spades - Queen");
    // A card prefix applied twice would show up as a repeated word in the name.
    for (const CardView* view : CardViewRegistry::Instance()->GetAll())
        EXPECT_EQ(view->Owner().Name().find("Card Card"), std::string::npos) << view->Owner().Name();
    EXPECT_EQ(ActorControllerRegistry::Instance()->GetAll().size(), 4u);
    // The first round passes: the computer seats chose at the deal, but the start clears the record.
    ASSERT_TRUE(Game().PassStep());
    // The three computer seats have already picked their three cards, while South, whose choice is
    // the player's, has none.
    for (const auto& player : Game().Players())
        EXPECT_EQ(player.PassCards().Count(), player.SeatType() == PlayerSeatType::South ? 0 : 3);
    // The computer choices alone must not count as a game worth resuming. South's first selected
    // card is what puts the game into the record.
    EXPECT_FALSE(Record().IsSavedGame());
    South().ToggleCardSelected(SouthPlayer().Hand()[0]);
    EXPECT_TRUE(Record().IsSavedGame());
    // The record refers to the very logic object the controller plays with, so later moves show in
    // both.
    EXPECT_EQ(Record().Logic, Controller().Logic());
}

TEST_F(GameControllerTest, CompleteGamesPlayThroughTheQueueAndMoveTheStatistics) {
    OpenScene();
    // Both passes share one scene and one record, so the second also shows that a new game can
    // follow a finished one and that the statistics add up across games.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmation on" : "confirmation off");
        Record().ConfirmCardSelection = confirm;
        // On the first pass the freshly opened game is unfinished and is played as it is. On the
        // second it is over, so a new one is started and given a frame to begin.
        if (Game().GameFinished()) {
            Controller().StartGame();
            Frame();
        }
        ASSERT_TRUE(PlayToEnd());
        const auto& game = Game();
        const auto& stats = Record().Statistics;
        const int total = game.Score().GetScoreData(PlayerSeatType::South).Total;
        EXPECT_EQ(stats.GamesPlayed, confirm ? 2 : 1);
        EXPECT_EQ(stats.GamesWon + stats.GamesLost, stats.GamesPlayed);
        // These equalities hold after a single game, when the best score and the accumulated score
        // are both that game's total. After a second game they would need both totals.
        if (!confirm) {
            EXPECT_EQ(stats.HandsPlayed, static_cast<int>(game.FinishedRoundScores().size()));
            EXPECT_EQ(stats.BestGameScore, total);
            EXPECT_EQ(stats.GamesScoreAccum, total);
        }
        EXPECT_TRUE(Settings::Instance()->HasFinishedFirstRound());
        for (const auto& player : game.Players()) EXPECT_EQ(player.Hand().Count(), 0);
    }
}

TEST_F(GameControllerTest, ConfirmationSelectsMovesAndClearsTheCardUntilTheTableIsTapped) {
    OpenScene(true);
    // Waits for South's turn after the pass, with an idle queue and at least two playable cards,
    // since moving the selection needs a second legal card.
    ASSERT_TRUE(PlayUntil([this] {
        return !Game().PassStep() && Game().CurrentPlayerSeat() == PlayerSeatType::South &&
               !Tasks().IsFurtherTask() && Game().GetPlayableCards(SouthPlayer()).Count() >= 2;
    }));
    HeartsLogic::Player& me = SouthPlayer();
    const auto playable = Game().GetPlayableCards(me);
    // With confirmation on, a tap selects and does not play. A tap on another playable card moves
    // the selection there, and a tap on the selected card clears it.
    South().ToggleCardSelected(playable[0]);
    EXPECT_EQ(me.PlayCard(), playable[0]);
    South().ToggleCardSelected(playable[1]);
    EXPECT_EQ(me.PlayCard(), playable[1]);
    South().ToggleCardSelected(playable[1]);
    EXPECT_FALSE(me.PlayCard().has_value());
    South().PlayCard();  // nothing selected: no play
    EXPECT_FALSE(Game().IsPlayedTurn(me));
    South().ToggleCardSelected(playable[0]);
    South().PlayCard();
    EXPECT_TRUE(Game().IsPlayedTurn(me));
    // The count is taken after the play, so it proves that the next tap does not send a second
    // card out in the same turn.
    const int handAfter = me.Hand().Count();
    South().ToggleCardSelected(me.Hand()[0]);  // after the play: ignored
    EXPECT_EQ(me.Hand().Count(), handAfter);
}

TEST_F(GameControllerTest, PassChoiceStopsAtThreeAndAChosenCardCanBeTakenBack) {
    OpenScene();
    HeartsLogic::Player& me = SouthPlayer();
    // A copy keeps the four indexes pointing at the same cards throughout the test.
    const auto hand = me.Hand();
    // The first three taps fill the pass choice and the fourth is refused without pushing out an
    // earlier card. Once the second card is taken back there is room, and the same fourth card is
    // accepted.
    for (int i = 0; i < 4; ++i) South().ToggleCardSelected(hand[i]);
    EXPECT_EQ(me.PassCards().Count(), 3);
    EXPECT_FALSE(me.PassCards().HasCard(hand[3]));
    South().ToggleCardSelected(hand[1]);
    EXPECT_FALSE(me.PassCards().HasCard(hand[1]));
    South().ToggleCardSelected(hand[3]);
    EXPECT_TRUE(me.PassCards().HasCard(hand[3]));
}

TEST_F(GameControllerTest, AComputerLeadAfterAComputerTrickWaitsSixTenthsOfASecond) {
    OpenJournaledScene();
    ASSERT_TRUE(PlayToEnd());
    int delayed = 0;
    int immediate = 0;
    for (const auto& play : Journal().plays) {
        // South is played by the fixture, so its timing says nothing about the computer seats.
        if (play.Seat == PlayerSeatType::South) continue;
        // The small tolerance absorbs rounding from adding up frame times, so a play exactly on
        // the limit still counts as delayed.
        if (play.SinceTurnStart >= AiController::LeadDelayAfterAiTrick - 1e-6)
            ++delayed;
        else
            ++immediate;
        // Either at the queue's next step (a turn opened by the pass starts from outside the queue) or
        // after the lead delay, never between.
        EXPECT_TRUE(play.SinceTurnStart < 0.1 + 1e-6 ||
                    (play.SinceTurnStart >= 0.6 - 1e-6 && play.SinceTurnStart <= 0.7 + 1e-6))
            << play.SinceTurnStart;
    }
    EXPECT_GT(delayed, 0);
    // At most one lead in a trick can wait, and a trick led by a computer has two more computer
    // plays that follow without the delay, so immediate plays must outnumber delayed ones.
    EXPECT_GT(immediate, delayed);
}

TEST_F(GameControllerTest, TwoWinsOrTwoLossesInARowMoveTheDifficulty) {
    OpenScene();
    auto& difficulty = *GameDifficulty::Instance();
    using HeartsBot::BotDifficultyType;
    struct Case {
        BotDifficultyType from;
        std::vector<bool> wins;
        BotDifficultyType to;
        int winStreak;
        int loseStreak;
    };
    // A second result of the same kind in a row moves the level one step and sets the streaks to
    // zero, even at Easy or Hard where the level cannot move further. A result of the other kind
    // ends the running streak: from Normal, win, loss, loss goes to one win, then one loss, then
    // Easy with both at zero.
    const std::vector<Case> cases = {
        {BotDifficultyType::Easy, {true, true}, BotDifficultyType::Normal, 0, 0},
        {BotDifficultyType::Hard, {true, true}, BotDifficultyType::Hard, 0, 0},
        {BotDifficultyType::Normal, {false, true}, BotDifficultyType::Normal, 1, 0},
        {BotDifficultyType::Hard, {false, false}, BotDifficultyType::Normal, 0, 0},
        {BotDifficultyType::Easy, {false, false}, BotDifficultyType::Easy, 0, 0},
        {BotDifficultyType::Normal, {true, false, false}, BotDifficultyType::Easy, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case overwrites the level and both streaks, so nothing carries over from the case
        // before.
        Record().Difficulty = {c.from, 0, 0};
        for (bool win : c.wins) win ? difficulty.OnPlayerWin() : difficulty.OnPlayerLose();
        EXPECT_EQ(Record().Difficulty.Difficulty, c.to);
        EXPECT_EQ(Record().Difficulty.Wins, c.winStreak);
        EXPECT_EQ(Record().Difficulty.Loses, c.loseStreak);
    }
}

TEST_F(GameControllerTest, AFinishedGameMovesTheStreakAndTheNextGamesSeatsTakeTheNewLevel) {
    OpenScene();
    // One win is already counted. Winning this game makes it two in a row and raises Normal to
    // Hard; losing clears the win, counts one loss and leaves the level at Normal.
    Record().Difficulty = {HeartsBot::BotDifficultyType::Normal, 1, 0};
    ASSERT_TRUE(PlayToEnd());
    // Who wins depends on the deal and the play, so the expectations are worked out for both
    // outcomes.
    const bool won = Game().GameWinner() == PlayerSeatType::South;
    EXPECT_EQ(Record().Difficulty.Difficulty,
              won ? HeartsBot::BotDifficultyType::Hard : HeartsBot::BotDifficultyType::Normal);
    EXPECT_EQ(Record().Difficulty.Loses, won ? 0 : 1);
    // The pointer is kept for comparison of addresses and is not followed after the new game
    // starts.
    const auto* first = ActorControllerRegistry::Instance()->GetBySeat(PlayerSeatType::West);
    Controller().StartGame();
    Frame();
    EXPECT_FALSE(Game().GameFinished());
    // A different actor for West shows that the seats are built anew for the next game, which is
    // when a changed level can reach them.
    EXPECT_NE(ActorControllerRegistry::Instance()->GetBySeat(PlayerSeatType::West), first);
}

}  // namespace

namespace {

TEST_F(GameControllerTest, ATapOnACardTogglesItThroughSouthAndADragDoesNot) {
    OpenScene();
    const HeartsLogic::Card card = SouthPlayer().Hand()[0];
    auto* selection = CardViewRegistry::Instance()->Get(card).Owner().GetComponent<CardViewSelection>();
    ASSERT_NE(selection, nullptr);
    Engine::PointerEventData drag;
    // The end of a drag can also arrive as a click, and such a click must not choose the card.
    drag.dragging = true;
    selection->OnPointerClick(drag);
    EXPECT_EQ(SouthPlayer().PassCards().Count(), 0);
    // Default event data is not dragging, so it stands for a plain tap. Two of them choose the
    // card and take it back.
    selection->OnPointerClick(Engine::PointerEventData{});
    EXPECT_TRUE(SouthPlayer().PassCards().HasCard(card));
    selection->OnPointerClick(Engine::PointerEventData{});
    EXPECT_FALSE(SouthPlayer().PassCards().HasCard(card));
}

TEST_F(GameControllerTest, ATapBeforeTheHumanSeatExistsAndASeatWithoutActorAreNothing) {
    // No scene is opened here, so the registry stays empty and a lookup by seat has to answer
    // null.
    auto& registry = World().CreateObject("ActorControllerRegistry").AddComponent<ActorControllerRegistry>();
    EXPECT_EQ(registry.GetBySeat(PlayerSeatType::West), nullptr);
    auto& views = World().CreateObject("CardViewRegistry").AddComponent<CardViewRegistry>();
    views.InitializeDeck();
    // With the deck initialized, the card views exist although no game or actor does.
    auto* selection = views.GetAll().front()->Owner().GetComponent<CardViewSelection>();
    selection->OnPointerClick(Engine::PointerEventData{});  // no South actor: must not reach for one
    EXPECT_EQ(registry.MyPlayer(), nullptr);
    // A card has a single view, so adding one for a card already registered is refused with an
    // exception.
    EXPECT_THROW(views.Add(views.GetAll().front()->Data), std::invalid_argument);
}

}  // namespace
