// A player's change to stored state is on disk in the frame it is made: after each of clearing the
// statistics, a setting, a rule and a new game, the process is gone without a quit, as a killed one,
// and the next start finds the change.
#include <gtest/gtest.h>

#include <functional>

#include "AlertDriver.h"
#include "AppDriver.h"
#include "game/record/GameData.h"
#include "game/record/Settings.h"
#include "screens/dialogs/UiQVLibWrapperPopupFake.h"
#include "screens/dialogs/UiQVLibWrapperPopupQuestionFake.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiNewGamePanel.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/sheet/UiUtilityStatistics.h"
#include "screens/sheet/UiUtilsSwitcher.h"

namespace {

using namespace Hearts;

// Each test gives KilledAfter a lambda that changes stored state through the app's own screens.
// The lambda runs in one App, which is then destroyed without Quit, and the test's closing checks
// run against a second App opened on the same folder. State(), Settings and GameTasks are reached
// through global instances, so the same expression reads the first run inside the lambda and the
// second run after it.
class AppStoredActionsTest : public ::testing::Test {
protected:
    template <class T>
    static T& Find(HeartsApp::App& app) {
        T* found = app.World().FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    static GameState& State() { return *GameData::Instance()->State; }
    // Being on top of the sheet is not enough, since the screen may still be sliding in. Both
    // conditions must hold in the same check, and a timeout returns false.
    static bool Settled(HeartsApp::App& app, const UiUtilsBody& screen) {
        auto& sheet = Find<UiUtilsSwitcher>(app);
        return AppDriver::RunUntil(app, [&] { return sheet.Top() == &screen && screen.HasFinishedShowing(); }, 40);
    }
    // The second wait runs only if the table opened; it lets the queued game tasks drain, so a
    // test never acts in the middle of one.
    static bool Ready(HeartsApp::App& app) {
        return AppDriver::OpenTable(app) &&
               AppDriver::RunUntil(app, [] { return !GameTasks::Instance()->IsFurtherTask(); }, 200);
    }
    // The press of the live button, then one frame for what it starts.
    static void PressWhenLive(HeartsApp::App& app, const Engine::Handle<Engine::Ui::Button>& button) {
        // A failed ASSERT leaves only this helper, not its caller, so callers check the effect of
        // the press themselves.
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return AppDriver::Pressable(button.Get()); }, 100));
        AppDriver::Press(app, *button.Get());
        app.Step(0.05);
    }
    // `act` in one run that ends as a killed process does; then a fresh run of the same folder.
    std::unique_ptr<HeartsApp::App> KilledAfter(const std::function<void(HeartsApp::App&)>& act) {
        {
            HeartsApp::App app(AppDriver::SetupFor(data));
            EXPECT_TRUE(Ready(app));
            // A failed ASSERT inside `act` returns from the lambda alone; the second run still
            // takes place and its checks still report.
            act(app);
            AppDriver::PastStartUpChecks(app);
        }
        // The first App must be destroyed by now, because a folder held by a living App is refused
        // with DataFolderInUse.
        auto app = std::make_unique<HeartsApp::App>(AppDriver::SetupFor(data));
        EXPECT_TRUE(Ready(*app));
        return app;
    }

    TempFolder data;
};

TEST_F(AppStoredActionsTest, ClearedStatisticsStayClearedAfterAKill) {
    {
        HeartsApp::App app(AppDriver::SetupFor(data));
        ASSERT_TRUE(Ready(app));
        State().Statistics.GamesPlayed = 4;
        State().Statistics.GamesWon = 3;
        // The counts above were set directly in memory, so this call has to store them. Starting
        // from 4 and 3 matters: a record already at zero would pass whether or not the clearing
        // was saved.
        GameData::Instance()->SaveStateAndFlush();
        AppDriver::PastStartUpChecks(app);
    }
    auto app = KilledAfter([](HeartsApp::App& app) {
        ASSERT_EQ(State().Statistics.GamesPlayed, 4);
        auto& statistics = Find<UiUtilityStatistics>(app);
        statistics.Show();
        ASSERT_TRUE(Settled(app, statistics));
        statistics.OnClear();  // the header's Clear
        ASSERT_TRUE(AlertDriver::Shows(app));
        const auto question = AlertDriver::Shown(app);
        ASSERT_TRUE(question->NegativeText) << "a question";
        ASSERT_TRUE(AlertDriver::Press(app, *question->PositiveText));
        EXPECT_TRUE(AlertDriver::NoneShows(app));
        ASSERT_EQ(State().Statistics.GamesPlayed, 0);
    });
    EXPECT_EQ(State().Statistics.GamesPlayed, 0);
    EXPECT_EQ(State().Statistics.GamesWon, 0);
    AppDriver::PastStartUpChecks(*app);
    app->Quit();
}

TEST_F(AppStoredActionsTest, TheSoundButtonAndARuleSwitchStayAfterAKill) {
    // Kept outside the lambda so the values from before the change survive into the second run.
    // With sound on at first, the press turns it off and the restarted app must not read true
    // again.
    bool soundBefore = true, moonBefore = false;
    auto app = KilledAfter([&](HeartsApp::App& app) {
        soundBefore = Settings::Instance()->IsSound();
        auto& menu = Find<UiMenuPanel>(app);
        PressWhenLive(app, soundBefore ? menu.SoundButtonOn : menu.SoundButtonOff);
        ASSERT_NE(Settings::Instance()->IsSound(), soundBefore);

        auto& settings = Find<UiUtilitySettings>(app);
        settings.Show(true);
        ASSERT_TRUE(Settled(app, settings));
        moonBefore = State().ShootTheMoon;
        const auto& rect = *settings.ShootTheMoon->Owner().GetComponent<Engine::Ui::RectTransform>();
        AppDriver::Tap(app, rect);
        app.Step(0.05);
        ASSERT_NE(State().ShootTheMoon, moonBefore);
    });
    EXPECT_NE(Settings::Instance()->IsSound(), soundBefore) << "the settings record";
    EXPECT_NE(State().ShootTheMoon, moonBefore) << "the game record";
    AppDriver::PastStartUpChecks(*app);
    app->Quit();
}

TEST_F(AppStoredActionsTest, ANewGameReplacesTheStoredGameBeforeAKill) {
    // The size of South's hand tells the two games apart: 12 after a card is played, 13 after the
    // new deal. A restart that resumed the old game would show 12.
    auto app = KilledAfter([](HeartsApp::App& app) {
        // A trick played: the game in progress is on disk.
        ASSERT_TRUE(AppDriver::PlayUntil(app, [] { return AppDriver::South().Hand().Count() == 12; }));
        ASSERT_TRUE(AppDriver::RunUntil(app, [] { return !GameTasks::Instance()->IsFurtherTask(); }, 400));
        auto& menu = Find<UiMenuPanel>(app);
        menu.NewGameButton->OnClick().Invoke();  // in the menu's drawer
        auto& question = Find<UiNewGamePanel>(app);
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return question.SlidingPopup->IsUp(); }, 40));
        app.Step(1.0);  // slid in
        PressWhenLive(app, question.ButtonYes);
        ASSERT_TRUE(AppDriver::RunUntil(app, [] { return AppDriver::South().Hand().Count() == 13; }, 100));
    });
    EXPECT_EQ(AppDriver::South().Hand().Count(), 13) << "the new game, not the one before it";
    EXPECT_TRUE(AppDriver::Game().PassStep());
    AppDriver::PastStartUpChecks(*app);
    app->Quit();
}

}  // namespace
