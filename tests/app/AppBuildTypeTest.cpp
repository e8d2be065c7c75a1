#include <gtest/gtest.h>

#include <string>

#include "App.h"
#include "AppDriver.h"
#include "TempFolder.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/StatusBar/StatusBarAndroid.h"
#include "platform/LogSink.h"
#include "platform/android/DesktopAndroid.h"

using HeartsApp::App;
using Tarrow::DebugMenu::DebugMenuRemoteConfig;
using Tarrow::TarrowPlugins::StatusBarManager::StatusBarAndroid;

namespace {

// Only the Release configuration is the shipped build; the others are testers' builds, where every
// device is a debug device. This test runs in each, and checks the one it was built as.
TEST(AppBuildTypeTest, OnlyATestersBuildMakesAnOrdinaryPhoneADebugDevice) {
    const bool shipped = std::string(HEARTS_BUILD_TYPE) == "Release";
    EXPECT_EQ(Tarrow::Debug::isDebugBuild(), !shipped) << HEARTS_BUILD_TYPE;
    TempFolder data;
    App app(AppDriver::SetupFor(data, "phone"));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    AppDriver::PastStartUpChecks(app);
    const auto& gate = DebugMenuRemoteConfig::Instance();
    ASSERT_NE(gate, nullptr) << "made before the first scene";
    EXPECT_EQ(gate->IsLocalDebugDevice(), !shipped) << HEARTS_BUILD_TYPE;
    EXPECT_EQ(Platform::LogSink::Instance().IsEnabled(), !shipped) << "the engine log follows the gate";
    app.Quit();
    Platform::LogSink::Instance().SetEnabled(true);
}

// What makes a tester's device in the shipped build: the companion app, here in every build type.
TEST(AppBuildTypeTest, TheCompanionAppMakesADebugDeviceInEveryBuild) {
    TempFolder data;
    App app(AppDriver::DebugDeviceSetupFor(data, "phone"));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    AppDriver::PastStartUpChecks(app);
    EXPECT_TRUE(DebugMenuRemoteConfig::Instance()->IsLocalDebugDevice());
    EXPECT_TRUE(Platform::LogSink::Instance().IsEnabled());
    app.Quit();
}

// The status bar's start-up hook is linked into the app: it shows the bar when the app configuration asks
// for it on a screen with a top cut-out, and leaves the window alone everywhere else.
TEST(AppBuildTypeTest, TheStatusBarIsAppliedOnlyWhenShownOnANotchedScreen) {
    struct Case {
        const char* device;
        bool showStatusBar;
        bool applied;
    };
    for (const Case& c : {Case{"phone", true, true}, Case{"phone", false, false}, Case{"tablet", true, false}}) {
        SCOPED_TRACE(std::string(c.device) + (c.showStatusBar ? " with" : " without") + " ShowStatusBar");
        StatusBarAndroid::ResetForTests();
        TempFolder data;
        App app(AppDriver::SetupFor(data, c.device));
        auto* declination = Tarrow::AppDeclinationManager::Instance();
        ASSERT_NE(declination, nullptr);
        declination->Android.ShowStatusBar = c.showStatusBar;
        app.Start();
        app.Step(0.1);
        app.Android().UiThread().WaitIdle();
        const auto window = app.Android().Window().GetState();
        EXPECT_EQ(StatusBarAndroid::StatusBarVisible(), c.applied);
        EXPECT_EQ(window.DecorFitsSystemWindows.has_value(), c.applied) << "the window is laid out anew";
        EXPECT_TRUE(window.StatusBarsShown);
        EXPECT_EQ(window.NavigationBarsShown, !c.applied) << "the navigation bar goes with the shown status bar";
        AppDriver::PastStartUpChecks(app);
        app.Quit();
    }
    StatusBarAndroid::ResetForTests();
}

}  // namespace
