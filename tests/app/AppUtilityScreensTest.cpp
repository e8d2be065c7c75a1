// The utility sheet in the app the person runs: opened from the menu, its screens visited, seats renamed
// from the names screen and from their plates, and closed again by Back, Escape and the back arrow.
#include <gtest/gtest.h>

#include "AlertDriver.h"
#include "AppDriver.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "engine/Ui/InputField.h"
#include "game/record/GameData.h"
#include "screens/dialogs/UiQVLibWrapperPopupFake.h"
#include "screens/dialogs/UiQVLibWrapperPopupQuestionFake.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiPlayerBadge.h"
#include "screens/panels/UiPopupChangePlayerName.h"
#include "screens/sheet/UiUtilityLegal.h"
#include "screens/sheet/UiUtilityPlayersNames.h"
#include "screens/sheet/UiUtilityRules.h"
#include "screens/sheet/UiUtilityStatistics.h"
#include "screens/sheet/UiUtilsSwitcher.h"

namespace {

using HeartsLogic::PlayerSeatType;

class AppUtilityScreensTest : public ::testing::Test {
protected:
    template <class T>
    T& Find() {
        T* found = app.World().FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    Hearts::UiUtilsSwitcher& Sheet() { return Find<Hearts::UiUtilsSwitcher>(); }
    Hearts::GameState& State() { return *Hearts::GameData::Instance()->State; }
    bool Paused() { return Hearts::GameTasks::Instance()->IsPaused(); }
    // At rest on `screen`.
    bool Settled(const Hearts::UiUtilsBody& screen) {
        return AppDriver::RunUntil(app, [&] { return Sheet().Top() == &screen && screen.HasFinishedShowing(); }, 40);
    }
    bool Closed() {
        return AppDriver::RunUntil(app, [&] { return !Sheet().Content->Owner().ActiveSelf(); }, 40);
    }
    // What Escape does on the desktop: the back end reports it inside the next frame.
    void Escape() {
        app.World().PostAfter(std::chrono::nanoseconds{0},
                              [this] { Engine::Ui::EventSystem::Find(app.World())->BackKeyPressed(); });
        app.Step(0.05);
        app.Step(0.05);
    }
    void Rename(const std::string& name) {
        auto& popup = Find<Hearts::UiPopupChangePlayerName>();
        ASSERT_TRUE(popup.IsOpen());
        app.Step(0.6);
        popup.Name->SetText(name);
        app.Step(0.05);
        AppDriver::Press(app, *popup.Ok.Get());
        app.Step(0.6);
    }

    TempFolder data;
    HeartsApp::App app{AppDriver::SetupFor(data)};
};

TEST_F(AppUtilityScreensTest, MenuOpensTheSheetItsScreensRenameSeatsAndBackClosesIt) {
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }, 200));
    auto& menu = Find<Hearts::UiMenuPanel>();
    ASSERT_TRUE(AppDriver::Pressable(menu.SettingsButton.Get()));
    // The names screen as the sheet's first screen (the menu opens it on settings).
    auto& names = Find<Hearts::UiUtilityPlayersNames>();
    names.Show();
    ASSERT_TRUE(Settled(names));
    EXPECT_TRUE(Paused());

    AppDriver::Press(app, *names.SouthPlayer.Get());
    Rename("Ada");
    EXPECT_EQ(State().GetPlayerName(PlayerSeatType::South), "Ada");
    EXPECT_EQ(names.SouthPlayerName->GetText(), "Ada");

    auto& rules = Find<Hearts::UiUtilityRules>();
    rules.Show();
    ASSERT_TRUE(Settled(rules));
    EXPECT_EQ(Sheet().Title->GetText(), "Rules");
    auto& statistics = Find<Hearts::UiUtilityStatistics>();
    statistics.Show();
    ASSERT_TRUE(Settled(statistics));
    EXPECT_EQ(statistics.GamesWon->GetText(), "0 (0.0%)");
    auto& legal = Find<Hearts::Ui::UiUtilityLegal>();
    legal.Show();
    ASSERT_TRUE(Settled(legal));

    Escape();
    ASSERT_TRUE(Settled(statistics));
    AppDriver::Press(app, *Sheet().BackButton.Get());
    ASSERT_TRUE(Settled(rules));
    Escape();
    ASSERT_TRUE(Settled(names));
    AppDriver::Press(app, *Sheet().BackButton.Get());
    ASSERT_TRUE(Closed());
    EXPECT_FALSE(Paused());

    // The plate's own tap, with the sheet closed.
    auto plates = app.World().FindObjectsOfType<Hearts::UiPlayerBadge>();
    Hearts::UiPlayerBadge* north = nullptr;
    for (auto* plate : plates)
        if (plate->SeatType == PlayerSeatType::North) north = plate;
    ASSERT_NE(north, nullptr);
    AppDriver::Press(app, *north->NameChange.Get());
    Rename("<i>Ned</i>");
    EXPECT_EQ(State().GetPlayerName(PlayerSeatType::North), "<i>Ned</i>");
    EXPECT_EQ(north->Name->GetText(), "<i>Ned</i>");
    EXPECT_FALSE(Paused());

    // A native notice shows over the game, not in the table's dialog, and Escape presses its button.
    Tarrow::Modules::NativePopups::NativePopups::Notify("Hello");
    ASSERT_TRUE(AlertDriver::Shows(app));
    EXPECT_EQ(AlertDriver::Shown(app)->Message, "Hello");
    EXPECT_FALSE(Find<Hearts::UiQVLibWrapperPopupFake>().IsOpen());
    EXPECT_FALSE(Find<Hearts::UiQVLibWrapperPopupQuestionFake>().IsOpen());
    AlertDriver::Escape(app);
    EXPECT_TRUE(AlertDriver::NoneShows(app));
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

}  // namespace
