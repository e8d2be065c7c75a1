// The table as first drawn, in the app the person runs on phone and tablet: no frame of it reaches the
// screen before its plates are named and one sound button shows.
#include <gmock/gmock.h>

#include <string>

#include "AppDriver.h"
#include "game/View/TableScene.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiPlayerBadge.h"

namespace {

using namespace Hearts;

class AppTableFirstFrameTest : public ::testing::TestWithParam<const char*> {};

// What an unfinished table shows; empty when whole.
std::vector<std::string> Unfinished(HeartsApp::App& app) {
    std::vector<std::string> faults;
    for (const auto* plate : app.World().FindObjectsOfType<UiPlayerBadge>())
        if (plate->Name && plate->Name->GetText().empty()) faults.push_back(plate->Owner().Name() + " has no name");
    for (const auto* menu : app.World().FindObjectsOfType<UiMenuPanel>()) {
        const bool on = menu->SoundButtonOn && menu->SoundButtonOn->Owner().ActiveInHierarchy();
        const bool off = menu->SoundButtonOff && menu->SoundButtonOff->Owner().ActiveInHierarchy();
        if (on == off) faults.push_back("sound on and off both " + std::string(on ? "shown" : "hidden"));
    }
    return faults;
}

TEST_P(AppTableFirstFrameTest, TheTableIsFirstDrawnWhole) {
    TempFolder data;
    HeartsApp::App app(AppDriver::SetupFor(data, GetParam()));
    bool tableBuilt = false;
    const int token = app.World().SceneLoaded().Subscribe(
        [&](const std::string& name) { tableBuilt = tableBuilt || name == TableScene::Name; });
    app.Start();
    app.Step(0.1);
    if (app.ConsentShowing()) {
        ASSERT_TRUE(app.PressConsentAccept());
    }
    int checked = 0;
    for (int i = 0; i < 400 && checked < 3; ++i) {
        const int64_t before = app.Frames().FramesPassed();
        app.Step(0.1);
        if (!tableBuilt || app.Frames().FramesPassed() == before) continue;
        EXPECT_THAT(Unfinished(app), ::testing::IsEmpty()) << "drawn frame " << checked;
        ++checked;
    }
    EXPECT_EQ(checked, 3) << "the table was drawn";
    app.World().SceneLoaded().Unsubscribe(token);
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

INSTANTIATE_TEST_SUITE_P(Devices, AppTableFirstFrameTest, ::testing::Values("phone", "tablet"));

}  // namespace
