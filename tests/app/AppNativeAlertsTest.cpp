// Native alerts in the app the person runs: the Android dialogs are picked, each alert shows over the
// game one at a time in request order, its answer comes back through the Java callback thread, and
// while it shows the back key is its own (a notice's button, nothing on a question), never the table's.
#include <gtest/gtest.h>

#include "AlertDriver.h"
#include "AppDriver.h"
#include "ReferencePicture.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/NativeLogger/INativeLogger.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Modules/NativePopups/NativePopupsAndroid.h"
#include "Tarrow/Modules/NativeSharing/Interfaces/INativeSharing.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Ui/Toggle.h"
#include "game/record/GameData.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/sheet/UiUtilsSwitcher.h"

namespace {

using Tarrow::Modules::NativePopups::NativePopups;

// The parameter is the name of a device profile. It picks the app's setup and goes into the
// picture names, so the devices have separate references.
class AppNativeAlertsTest : public ::testing::TestWithParam<const char*> {
protected:
    // Returns once no game task is left, so that alerts and pictures don't meet a table still busy
    // with its opening.
    void OpenTable() {
        ASSERT_TRUE(AppDriver::OpenTable(app));
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }, 200));
    }
    // Waits until the settings are on top of the sheet and have finished showing, as a switch is
    // clicked right after. The wait is an EXPECT because ASSERT can't be used in a function that
    // returns a value.
    Hearts::UiUtilitySettings& OpenSettings() {
        auto& settings = AppDriver::Find<Hearts::UiUtilitySettings>(app);
        settings.Show(true);
        auto& sheet = AppDriver::Find<Hearts::UiUtilsSwitcher>(app);
        EXPECT_TRUE(AppDriver::RunUntil(app, [&] { return sheet.Top() == &settings && settings.HasFinishedShowing(); }, 40));
        return settings;
    }
    bool SheetOpen() { return AppDriver::Find<Hearts::UiUtilsSwitcher>(app).IsOpen(); }
    // Steps the app once so the alert is drawn, then compares the screen. On the phone,
    // Shot("notice") is held against app/alert-phone-notice.
    void Shot(const std::string& name) {
        app.Step(0.05);
        auto* target = dynamic_cast<Engine::OffscreenRenderer*>(&app.Renderer());
        ASSERT_NE(target, nullptr);
        ReferencePicture::Expect(*target, "app/alert-" + std::string(GetParam()) + "-" + name);
    }

    // Must stay above the app: it is built first and destroyed last, so the folder is there for as
    // long as the app runs.
    TempFolder data;
    HeartsApp::App app{AppDriver::SetupFor(data, GetParam())};
};

TEST_P(AppNativeAlertsTest, AlertsShowOneAtATimeInOrderAndTheBackKeyIsTheirsMeanwhile) {
    OpenTable();
    // The cast gives null for any other implementation, so this checks the concrete type behind
    // the interface.
    ASSERT_NE(dynamic_cast<Tarrow::Modules::NativePopups::NativePopupsAndroid*>(
                  Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::Instance().get()),
              nullptr)
        << "the factory picks the Android dialogs";
    EXPECT_NE(Tarrow::ServiceLocator<Tarrow::Modules::NativeSharing::Interfaces::INativeSharing>::Instance(), nullptr);
    EXPECT_NE(Tarrow::ServiceLocator<Tarrow::Modules::NativeLogger::INativeLogger>::Instance(), nullptr);
    OpenSettings();
    int answers = 0;
    std::string order;
    // Three requests are made in one go, before any is answered. The callbacks append their mark
    // to the order string, so it shows both which ones ran and in what sequence.
    NativePopups::Question("Clear?", "All of it", "Yes", [&] { order += "Q"; ++answers; }, "No", nullptr);
    NativePopups::Notify("First", "One", "OK", [&] { order += "1"; ++answers; });
    NativePopups::Notify("Second");
    ASSERT_TRUE(AlertDriver::Shows(app));
    EXPECT_EQ(AlertDriver::Shown(app)->Title, "Clear?") << "the oldest first";
    // The alert on screen counts as pending until it is answered, hence three and not two.
    EXPECT_EQ(app.Android().Alerts().Pending().size(), 3u);

    AlertDriver::Escape(app);
    EXPECT_EQ(AlertDriver::Shown(app)->Title, "Clear?") << "a question stays";
    EXPECT_TRUE(SheetOpen()) << "the back key never reached the sheet under the alert";
    // The back key must not count as Yes either: no callback has run.
    EXPECT_EQ(answers, 0);

    ASSERT_TRUE(AlertDriver::Press(app, "Yes"));
    EXPECT_EQ(order, "Q");
    ASSERT_TRUE(AlertDriver::Shows(app));
    EXPECT_EQ(AlertDriver::Shown(app)->Message, "One");
    AlertDriver::Escape(app);  // a notice's button
    // The back key ran the notice's own callback, just as pressing OK would, and the queue moved
    // on.
    EXPECT_EQ(order, "Q1");
    ASSERT_TRUE(AlertDriver::Shows(app));
    EXPECT_EQ(AlertDriver::Shown(app)->Message, "Second");
    // A missing title would become "x", whose size is 1, and fail. So the title has to be present
    // and empty.
    EXPECT_FALSE(AlertDriver::Shown(app)->Title.value_or("x").size()) << "the one-text notice has no title";
    // The one-text form was given no button label, so OK is its default.
    ASSERT_TRUE(AlertDriver::Press(app, "OK"));
    EXPECT_TRUE(AlertDriver::NoneShows(app));
    EXPECT_TRUE(SheetOpen());

    // The same key that left the question alone now closes the settings sheet, which was still
    // open under all three alerts.
    AlertDriver::Escape(app);
    EXPECT_FALSE(SheetOpen()) << "with no alert the back key is the table's again";
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

// Clicks the shoot-the-moon switch in the settings and checks both the notice and the stored rule.
TEST_P(AppNativeAlertsTest, TheNextGameNoticeOfARuleSwitchAppearsAndCloses) {
    OpenTable();
    auto& settings = OpenSettings();
    // Kept so that the check below holds whichever way the rule starts out.
    const bool before = Hearts::GameData::Instance()->State->ShootTheMoon;
    settings.ShootTheMoon->OnPointerClick({});
    ASSERT_TRUE(AlertDriver::Shows(app));
    const auto notice = AlertDriver::Shown(app);
    EXPECT_FALSE(notice->Title.value_or("").empty());
    // No negative button makes it a notice and not a question.
    EXPECT_FALSE(notice->NegativeText);
    // The state has changed while the notice is still up, so the change doesn't wait for its
    // button.
    EXPECT_NE(Hearts::GameData::Instance()->State->ShootTheMoon, before);
    // Presses the label the notice itself carries, so the test doesn't depend on its wording.
    ASSERT_TRUE(AlertDriver::Press(app, *notice->PositiveText));
    EXPECT_TRUE(AlertDriver::NoneShows(app));
    EXPECT_TRUE(SheetOpen());
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

TEST_P(AppNativeAlertsTest, ANoticeAndAQuestionOverTheTableLookAsTheirPictures) {
    OpenTable();
    // Called before the alerts here, so that the start-up checks are over when the pictures are
    // taken.
    AppDriver::PastStartUpChecks(app);
    // The callbacks in this test are null: the alerts must still close on their buttons without
    // one.
    NativePopups::Notify("Notice", "There is no video to watch right now.", "OK", nullptr);
    ASSERT_TRUE(AlertDriver::Shows(app));
    Shot("notice");
    ASSERT_TRUE(AlertDriver::Press(app, "OK"));
    NativePopups::Question("Clear statistics", "Clear all your statistics?", "OK", nullptr, "Cancel", nullptr);
    ASSERT_TRUE(AlertDriver::Shows(app));
    Shot("question");
    ASSERT_TRUE(AlertDriver::Press(app, "Cancel"));
    EXPECT_TRUE(AlertDriver::NoneShows(app));
    app.Quit();
}

// Runs the three tests once per profile, six runs in all.
INSTANTIATE_TEST_SUITE_P(Devices, AppNativeAlertsTest, ::testing::Values("phone", "tablet"));

}  // namespace
