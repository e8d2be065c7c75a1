/*
 * Drives the status bar code against a simulated Android and checks both the calls it makes and
 * the window state they leave. A test sets the device profile or configuration, triggers a change
 * through StatusBar::Initialize, an Applier or a direct setter, then lets the UI thread finish
 * before reading the window. The bridge's call log shows how often Android was asked, while the
 * static Last... getters show what the code remembers between requests. That remembered state
 * outlives a test, so the fixture resets it on both sides.
 */
#include <gtest/gtest.h>

#include "AndroidFixture.h"
#include "Tarrow/StatusBar/StatusBar.h"
#include "Tarrow/StatusBar/StatusBarAndroid.h"
#include "platform/android/AndroidBridge.h"

using namespace Tarrow::TarrowPlugins::StatusBarManager;
using Platform::Android::AndroidBridge;

namespace {

class StatusBarTest : public AndroidFixture {
protected:
    StatusBarTest() {
        StatusBarAndroid::ResetForTests();
        configuration->Android.ShowStatusBar = true;
    }
    ~StatusBarTest() override { StatusBarAndroid::ResetForTests(); }

    // Runs what the main thread posted, then the window as Android left it.
    Platform::Android::DesktopWindow::State Settle() {
        // Changes are posted to the UI thread, so reading the window before it is idle could give
        // the state from before the request. The result is a snapshot, and tests call this again
        // after a further Apply.
        android.UiThread().WaitIdle();
        return android.Window().GetState();
    }
    size_t Count(const char* className, const char* member) {
        return AndroidBridge::Instance().CallsTo(className, member).size();
    }
    size_t Posted() { return Count("android.app.Activity", "runOnUiThread"); }
    void NoNotch() { profile->SafeArea = {0, 0, 1080, 1920}; }
};

}  // namespace

TEST_F(StatusBarTest, HiddenBarMakesNoAndroidCallAtAll) {
    // Either condition alone must be enough to stop the work: first the setting is off, then it is
    // on but the safe area starts at the origin.
    for (bool show : {false, true}) {
        configuration->Android.ShowStatusBar = show;
        if (show) NoNotch();
        StatusBar::Initialize();
        EXPECT_TRUE(AndroidBridge::Instance().Calls().empty()) << "ShowStatusBar " << show;
    }
}

TEST_F(StatusBarTest, BelowSdk30TheOldFlagsArePostedOnceEach) {
    profile->SdkLevel = 28;
    StatusBar::Initialize();
    auto window = Settle();
    EXPECT_EQ(Posted(), 2u);
    EXPECT_EQ(window.SystemUiVisibility, 4102);
    EXPECT_TRUE(window.VisibilityListenerCleared);
    EXPECT_EQ(window.Flags, 67111168);
    EXPECT_EQ(Count("com.tarrow.NativeUtility", "GetWindowFlags"), 1u);
    EXPECT_EQ(StatusBarAndroid::LastSetUiVisibilityValue(), 4102);
    EXPECT_EQ(StatusBarAndroid::LastWindowSetFlags(), 67111168);
    EXPECT_FALSE(window.DecorFitsSystemWindows.has_value());

    // Dark text changes the visibility value only.
    StatusBarAndroid::Applier().SetStatusBarTextColorBlack(true).Apply();
    window = Settle();
    // 12294 is 4102 plus 8192, so one bit was added and the earlier bits were kept. Only the
    // visibility is posted again, which takes the posts from two to three and leaves setFlags at
    // one.
    EXPECT_EQ(window.SystemUiVisibility, 12294);
    EXPECT_EQ(Count("android.view.Window", "setFlags"), 1u);
    EXPECT_EQ(Posted(), 3u);
}

TEST_F(StatusBarTest, FromSdk30TheInsetsControllerShowsTheBarAndHidesNavigation) {
    profile->SdkLevel = 30;
    StatusBar::Initialize();
    auto window = Settle();
    EXPECT_EQ(Posted(), 1u);
    EXPECT_EQ(window.SystemUiVisibility, 0);
    EXPECT_EQ(window.DecorFitsSystemWindows, false);
    EXPECT_EQ(window.StatusBarColor, 0);
    EXPECT_TRUE(window.StatusBarsShown);
    EXPECT_FALSE(window.NavigationBarsShown);
    EXPECT_EQ(window.Flags, 0);
    // The remembered values stay 0 on this path because neither the old visibility value nor the
    // window flags are used.
    EXPECT_EQ(StatusBarAndroid::LastSetUiVisibilityValue(), 0);
    EXPECT_EQ(StatusBarAndroid::LastWindowSetFlags(), 0);

    // Dark text re-runs the same steps; the colour is not applied this way.
    StatusBarAndroid::Applier().SetStatusBarTextColorBlack(true).Apply();
    auto again = Settle();
    EXPECT_EQ(Posted(), 2u);
    EXPECT_EQ(again.SystemUiVisibility, 0);
    EXPECT_TRUE(again.StatusBarsShown);

    StatusBarAndroid::Applier().SetStatusBarVisibility(false).Apply();
    EXPECT_FALSE(Settle().StatusBarsShown);
}

TEST_F(StatusBarTest, AnApplierWithoutChangesDoesNothing) {
    profile->SdkLevel = 28;
    StatusBarAndroid::Applier().Apply();
    // False for both settings equals the state after a reset, so setting them explicitly counts as
    // no change.
    StatusBarAndroid::Applier().SetStatusBarVisibility(false).SetStatusBarTextColorBlack(false).Apply();
    EXPECT_TRUE(AndroidBridge::Instance().Calls().empty());
    StatusBarAndroid::Applier().SetStatusBarVisibility(true).Apply();
    Settle();
    const size_t calls = AndroidBridge::Instance().Calls().size();
    StatusBarAndroid::Applier().SetStatusBarVisibility(true).Apply();
    EXPECT_EQ(AndroidBridge::Instance().Calls().size(), calls);
}

TEST_F(StatusBarTest, TheValueAndroidReportsBackReplacesTheRequestedOne) {
    profile->SdkLevel = 28;
    // The mask clears one bit from what the view reports back: 4102 without the bit worth 2 reads
    // as 4100, and that is the value remembered.
    android.Window().SetVisibilityReadBackMask(~StatusBarAndroid::SYSTEM_UI_FLAG_HIDE_NAVIGATION);
    StatusBarAndroid::Applier().SetStatusBarVisibility(true).Apply();
    Settle();
    EXPECT_EQ(StatusBarAndroid::LastSetUiVisibilityValue(), 4100);
    // The next request for 4102 differs from what Android reported, so it goes to Android again.
    StatusBarAndroid::SetSystemUiVisibility(4102);
    Settle();
    EXPECT_EQ(Count("android.view.View", "setSystemUiVisibility"), 2u);
}

TEST_F(StatusBarTest, WithoutTheBridgeTheFirstChangeFailsInGetSdkInt) {
    AndroidBridge::Instance().Reset();
    // Only the exception type is checked here, not the call that raised it.
    EXPECT_THROW(StatusBarAndroid::Applier().SetStatusBarVisibility(true).Apply(),
                 Platform::Android::AndroidJavaException);
}
