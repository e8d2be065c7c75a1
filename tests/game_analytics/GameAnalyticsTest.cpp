/*
 * Plays seeded card games with an analytics handler attached and checks the exact Firebase events
 * that each moment sends. The handler hears game events on a dispatcher, the facade turns them
 * into SDK calls, and a shared recorder keeps those calls until it is cleared. A test opens the
 * table, drives the game by play or by raising a listener event directly, then reads the new calls
 * as text through Take, which also empties the recorder. Most facts are sent twice, once as a
 * general event with parameters and once with the fact built into the event name, so both forms
 * and their order are compared.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "TableFixture.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/Facebook/FacebookManager.h"
#include "RemoteConfigSystemFake.h"
#include "game/Events/IEndGamePanelShow.h"
#include "game/Events/IEndRoundPanelShow.h"
#include "game/Events/IRoundFinish.h"
#include "game/Events/IUtilityPanelAllHidden.h"
#include "game/Events/IUtilityPanelShow.h"
#include "game_analytics/AnalyticsGameHandler.h"
#include "platform/sdk/SdkRecorder.h"
#include "rules/GameLogicAccess.h"

using namespace Hearts;
using HeartsLogic::PlayerSeatType;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Strings = std::vector<std::string>;

namespace {

// Seeded games through the controller with the game analytics handler on the bus and the facade over
// the SDK stand-ins, read back from the Firebase journal.
class GameAnalyticsTest : public TableFixture {
protected:
    GameAnalyticsTest() {
        // The facade is given both pointers, so the Facebook manager has to exist before
        // Initialize. The remote config gets its values, an empty object, only once the facade has
        // it.
        facebook_ = Tarrow::Modules::Facebook::FacebookManager::CreateInstance();
        Tarrow::Analytics::Initialize(&remote_, facebook_, std::nullopt);
        remote_.Initialize("{}");
        Frame();  // the launch events go out now, ahead of the game's
        // Without this the launch events would stand at the head of the first list a test reads.
        Take();
    }

    // The scene as the fixture builds it, with the handler on its bus; the first frame starts the game.
    void Open() {
        auto& data = MakeGameData(World());
        data.InitializeState();
        // Zero or less keeps the goal that InitializeState gave. A test that wants another goal
        // sets goalScore before it calls Open, since the value is copied only here.
        if (goalScore > 0) data.State->GoalScore = goalScore;
        BuildTable(World());
        // The handler has to be in place before the frame below, or the start events of the game
        // would have no one to send them.
        World().CreateObject("AnalyticsGameHandler").AddComponent<AnalyticsGameHandler>();
        Frame();
    }

    // Keeps the type of a value visible in the text: a string stays as it is, an integer gets #
    // and a double gets ~. The integer 7 gives #7 while the text 7 gives 7, so a score sent with
    // the wrong type fails the comparison.
    static std::string Render(const Platform::Sdk::SdkValue& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        if (const auto* number = std::get_if<std::int64_t>(&value)) return "#" + std::to_string(*number);
        std::ostringstream out;
        out << "~" << std::get<double>(value);
        return out.str();
    }
    // Events since the last call, each as its name and then key=value pairs.
    Strings Take() {
        auto& recorder = Platform::Sdk::SdkRecorder::Instance();
        Strings events;
        // Only LogEvent calls are turned to text. Calls such as SetUserProperty are passed over
        // here, though the Clear at the end takes no filter.
        for (const auto& call : recorder.Calls("firebase_analytics", "LogEvent")) {
            std::string text = Render(call.Arguments[0]);
            // Argument 0 is the event name, and keys and values alternate after it. With one
            // argument the loop does not run, with three it adds one pair, and a last key without
            // a value is left out.
            for (size_t i = 1; i + 1 < call.Arguments.size(); i += 2)
                text += " " + Render(call.Arguments[i]) + "=" + Render(call.Arguments[i + 1]);
            events.push_back(text);
        }
        recorder.Clear();
        return events;
    }
    // Reads the user properties without clearing the recorder, so it has to be called before Take
    // when a test wants both.
    Strings Properties() {
        Strings properties;
        for (const auto& call : Platform::Sdk::SdkRecorder::Instance().Calls("firebase_analytics", "SetUserProperty"))
            properties.push_back(Render(call.Arguments[0]) + "=" + Render(call.Arguments[1]));
        return properties;
    }
    // Raises one event on the dispatcher, which lets a test reach a moment such as a round end
    // without playing up to it.
    template <class Listener, class Call>
    void Emit(Call call) {
        GameEventsDispatcher::Instance()->Emit<Listener>(call);
    }

    // The six events of one round end in the order they are sent: finish, then the result, then
    // the result within the default mode. RoundEnd(true, 7) starts with qv_round event=finish
    // score=#7 and ends with qv_round_default_win. The flattened names carry no score here, unlike
    // two of those at the game end.
    static Strings RoundEnd(bool win, int total) {
        const std::string result = win ? "win" : "lose", score = "#" + std::to_string(total);
        return {"qv_round event=finish score=" + score, "qv_round_finish",
                "qv_round event=" + result + " score=" + score, "qv_round_" + result,
                "qv_round_mode mode=default event=" + result + " score=" + score, "qv_round_default_" + result};
    }

    // The facade holds the address of this object, so it is a member and not a local of the
    // constructor.
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote_;
    Tarrow::Modules::Facebook::FacebookManager* facebook_ = nullptr;
};

const Strings kGameScreen = {"qv_screen_show screen=game", "qv_screen_game_show"};

TEST_F(GameAnalyticsTest, ANewGameThenEachDealSendTheGameScreenAndTheirStartEvents) {
    Open();
    // Twelve events: the game screen and the game start, then the game screen again and the start
    // of the first round, because a new game also deals.
    EXPECT_THAT(Take(), ElementsAre("qv_screen_show screen=game", "qv_screen_game_show", "qv_game event=start score=#0",
                                    "qv_game_start", "qv_game_mode mode=default event=start score=#0",
                                    "qv_game_default_start", "qv_screen_show screen=game", "qv_screen_game_show",
                                    "qv_round event=start score=#0", "qv_round_start",
                                    "qv_round_mode mode=default event=start score=#0", "qv_round_default_start"));

    // A finished round may still have tasks waiting, so both conditions are needed before the next
    // round is started by hand. The Take after it drops the events of the round just played.
    ASSERT_TRUE(PlayUntil([this] { return Game().RoundFinished() && !Tasks().IsFurtherTask(); }));
    Take();
    // A fixed seed right before the deal gives the same cards on each run.
    random.Reseed(1001);
    Controller().StartRound();
    Frame();
    // A later deal repeats the screen and the round start but not the game start, and its start
    // score is #0 even after a finished round.
    Strings deal = kGameScreen;
    deal.insert(deal.end(), {"qv_round event=start score=#0", "qv_round_start",
                             "qv_round_mode mode=default event=start score=#0", "qv_round_default_start"});
    EXPECT_EQ(Take(), deal);
}

TEST_F(GameAnalyticsTest, ARoundEndIsAWinWhenSouthHasTheLeastTotalTiesIncluded) {
    Open();
    Take();
    ASSERT_TRUE(PlayUntil([this] { return Game().RoundFinished(); }));
    const auto& score = Game().Score();
    const int south = score.GetScoreData(PlayerSeatType::South).Total;
    EXPECT_EQ(Take(), RoundEnd(score.GetPlayerWithLeastTotal() == PlayerSeatType::South, south));

    // The finished round's totals as a tie for the least: South with East, both below the others.
    auto& shared = Game().Score();
    for (auto [seat, total] : {std::pair{PlayerSeatType::South, 7}, {PlayerSeatType::West, 9},
                               {PlayerSeatType::North, 12}, {PlayerSeatType::East, 7}})
        shared.GetScoreData(seat).Total = total;
    // The handler works out the result when the event arrives, so raising it again after the
    // totals were edited gives a new answer. South has 7 and no seat has less, which makes it a
    // win although East has 7 too.
    Emit<IRoundFinish>([](IRoundFinish& l) { l.OnRoundFinish(); });
    EXPECT_EQ(Take(), RoundEnd(true, 7));
    // One point less for East is enough: South still reports 7 but is no longer among the least,
    // so the result turns to lose.
    shared.GetScoreData(PlayerSeatType::East).Total = 6;
    Emit<IRoundFinish>([](IRoundFinish& l) { l.OnRoundFinish(); });
    EXPECT_EQ(Take(), RoundEnd(false, 7));
}

TEST_F(GameAnalyticsTest, TheGameEndCarriesTheScoreOnItsFlattenedNamesAndFollowsTheWinner) {
    goalScore = 26;
    Open();
    ASSERT_TRUE(PlayUntil([this] { return Game().GameFinished(); }));
    const Strings events = Take();
    const int total = Game().Score().GetScoreData(PlayerSeatType::South).Total;
    const std::string result = Game().GameWinner() == PlayerSeatType::South ? "win" : "lose";
    const std::string score = "#" + std::to_string(total);
    // The slices below count back twelve places from the end. With a shorter list they would step
    // before its start, so the test has to stop here and not just note a failure.
    ASSERT_GE(events.size(), 12u);
    const Strings end(events.end() - 6, events.end());
    // The game events come last, after the six of the round that ended the game. Here the
    // flattened finish and result names carry the score as well, while the one with the mode does
    // not.
    EXPECT_EQ(end, (Strings{"qv_game event=finish score=" + score, "qv_game_finish score=" + score,
                            "qv_game event=" + result + " score=" + score, "qv_game_" + result + " score=" + score,
                            "qv_game_mode mode=default event=" + result + " score=" + score,
                            "qv_game_default_" + result}));
    EXPECT_EQ(Strings(events.end() - 12, events.end() - 6),
              RoundEnd(Game().Score().GetPlayerWithLeastTotal() == PlayerSeatType::South, total));

    // The other outcome of the same finished game.
    HeartsLogic::GameLogicAccess::SetGameWinner(
        Game(), Game().GameWinner() == PlayerSeatType::South ? PlayerSeatType::North : PlayerSeatType::South);
    // Only the winner was changed and the totals were not, so the score is the same and just the
    // result differs. This shows that the game result follows GameWinner, whereas a round result
    // follows the least total.
    Emit<IGameFinish>([](IGameFinish& l) { l.OnGameFinish(); });
    const std::string other = result == "win" ? "lose" : "win";
    EXPECT_THAT(Take(), ElementsAre("qv_game event=finish score=" + score, "qv_game_finish score=" + score,
                                    "qv_game event=" + other + " score=" + score,
                                    "qv_game_" + other + " score=" + score,
                                    "qv_game_mode mode=default event=" + other + " score=" + score,
                                    "qv_game_default_" + other));
}

TEST_F(GameAnalyticsTest, AResumedGameSendsOnlyTheGameScreen) {
    Open();
    // Stops in the middle of a round, past the passing of cards and with some of South's cards
    // gone, so there is a game to resume.
    ASSERT_TRUE(PlayUntil([this] { return !Game().PassStep() && SouthPlayer().Hand().Count() < 12; }));
    // The pause has to come while the first world and its game still exist. The second Open then
    // finds that game and goes on with it.
    Pause();
    EndWorld();
    StartWorld();
    // The recorder is shared and outlives the world, so the events of the first game have to be
    // dropped by hand.
    Platform::Sdk::SdkRecorder::Instance().Clear();
    facebook_ = Tarrow::Modules::Facebook::FacebookManager::CreateInstance();
    Open();
    EXPECT_EQ(Take(), kGameScreen);
}

TEST_F(GameAnalyticsTest, PanelsSetTheirScreensAndHiddenOnesSendNothing) {
    Open();
    Take();
    // Statistics counts as the scoreboard and Store as the store; each other panel in this table
    // reports the settings screen.
    const std::pair<UiUtilityPanelType, const char*> screens[] = {
        {UiUtilityPanelType::Settings, "settings"},     {UiUtilityPanelType::PlayerNames, "settings"},
        {UiUtilityPanelType::Policy, "settings"},       {UiUtilityPanelType::ZipCode, "settings"},
        {UiUtilityPanelType::SellDataConsent, "settings"}, {UiUtilityPanelType::Rules, "settings"},
        {UiUtilityPanelType::Statistics, "scoreboard"}, {UiUtilityPanelType::Themes, "settings"},
        {UiUtilityPanelType::Store, "store"},           {UiUtilityPanelType::VipStatus, "settings"},
        {UiUtilityPanelType::WeeklyThemes, "settings"},
    };
    for (auto [type, screen] : screens) {
        // The binding is copied into a capture of its own because C++17 does not let a lambda
        // capture a structured binding by name.
        Emit<IUtilityPanelShow>([type = type](IUtilityPanelShow& l) { l.OnUtilityPanelShow(type); });
        // Take empties the list on each pass, so PlayerNames has to send the settings screen anew
        // even though Settings sent the same one just before.
        EXPECT_THAT(Take(), ElementsAre(std::string("qv_screen_show screen=") + screen,
                                        std::string("qv_screen_") + screen + "_show"))
            << static_cast<int>(type);
    }
    Emit<IUtilityPanelAllHidden>([](IUtilityPanelAllHidden& l) { l.OnUtilityPanelAllHidden(); });
    EXPECT_EQ(Take(), kGameScreen);

    Emit<IEndRoundPanelShow>([](IEndRoundPanelShow& l) { l.OnEndRoundPanelShow(false); });
    Emit<IEndGamePanelShow>([](IEndGamePanelShow& l) { l.OnEndGamePanelShow(false); });
    // One read covers both events above: with false neither panel may send anything.
    EXPECT_TRUE(Take().empty());
    Emit<IEndRoundPanelShow>([](IEndRoundPanelShow& l) { l.OnEndRoundPanelShow(true); });
    Emit<IEndGamePanelShow>([](IEndGamePanelShow& l) { l.OnEndGamePanelShow(true); });
    EXPECT_THAT(Take(), ElementsAre("qv_screen_show screen=end_round", "qv_screen_end_round_show",
                                    "qv_screen_show screen=end_game", "qv_screen_end_game_show"));
    // The facade remembers the screen sent last, which is the end of the game because that panel
    // was shown second.
    EXPECT_EQ(Tarrow::Analytics::CurrentAppScreen(), Tarrow::AnalyticsSystem::AppScreen::EndGame);
}

TEST_F(GameAnalyticsTest, EachSkinChangeSetsItsThemePropertyAndAnUndoSendsTheItemUse) {
    Open();
    Take();
    GameData& data = *GameData::Instance();
    data.SetBackgroundItem("item_background_red");
    data.SetCardBackItem("item_cardback_set00_02");
    data.SetCardFaceItem("item_cardface_group1");
    // The properties are read first because the Take below clears the recorder. The item id is the
    // value of the property, but in the event it becomes part of the name.
    EXPECT_THAT(Properties(), ElementsAre("qv_theme_background=item_background_red",
                                          "qv_theme_card_block=item_cardback_set00_02",
                                          "qv_theme_card_face=item_cardface_group1"));
    EXPECT_THAT(Take(), ElementsAre("qv_theme_background_item_background_red",
                                    "qv_theme_card_block_item_cardback_set00_02",
                                    "qv_theme_card_face_item_cardface_group1"));

    // The undo below uses up an item, so the inventory is given one.
    inventory->Items = {{"item_undo", 1}};
    ASSERT_TRUE(PlayUntil([this] { return Controller().IsUndoAvailable() && !Tasks().IsFurtherTask(); }));
    Take();
    Controller().Undo();
    Frame();
    // Looks for this one event in the list and leaves open what else the undo may send.
    EXPECT_THAT(Take(), ::testing::Contains("qv_item_use item=item_undo"));
}

}  // namespace
