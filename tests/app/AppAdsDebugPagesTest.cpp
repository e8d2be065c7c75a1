// The ads page in the app the person runs: on a tester's phone the menu opened with D shows every tab, its
// buttons drive the footer, an interstitial and a rewarded video, and the timers overlay lies over the
// table; elsewhere the ad pages' tabs are hidden. Pictures of each tab and of the overlay are compared
// with their references.
#include <gtest/gtest.h>

#include <string>

#include "AppDriver.h"
#include "ReferencePicture.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/DebugPages/AdsDebugPage.h"
#include "Tarrow/Modules/Advertisement/DebugPages/PaidEventsAggregatorDebugMenu.h"
#include "Tarrow/Modules/Att/AttDebugMenu.h"
#include "Tarrow/Time/DateTime.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/StartupHookRegistrar.h"
#include "game/session/GameTasks.h"
#include "platform/android/DesktopAndroid.h"
#include "rules/RandomSource.h"
#include "screens/sheet/UiUtilitySettings.h"

namespace {

using Tarrow::DebugMenu::DebugMenuSystem;
using Tarrow::DebugMenu::Controls::ButtonControl;
using Tarrow::DebugMenu::Controls::ToggleControl;
using Tarrow::Modules::Advertisement::Ads;
using Tarrow::Modules::Advertisement::DebugPages::AdsDebugPage;

// The gate as Release has it in every build type, so only the tester's phone is a debug device.
bool pinReleaseGate = false;
// Registered for the whole test program at static initialization, so it would act on the apps of
// other tests too; the flag keeps it idle outside this fixture.
const Engine::StartupHookRegistrar pinGate(Engine::StartupPhase::BeforeFirstScene, "Tests: the Release gate for the ad pages",
                                           [] {
                                               if (pinReleaseGate) Tarrow::DebugMenu::DebugMenuRemoteConfig::Initialize(false);
                                           });

// Opens the debug menu inside the running app and works its rows by their labels, then reads the
// outcome from Ads, the event counters and the mediation's full-screen state. A test builds its
// app itself, after the fixture's constructor has raised pinReleaseGate, because the start-up hook
// reads that flag as the app comes up. The flag and the replaced clock are shared by the whole
// process, so the destructor clears both.
class AppAdsDebugPagesTest : public ::testing::Test {
protected:
    AppAdsDebugPagesTest() { pinReleaseGate = true; }
    ~AppAdsDebugPagesTest() override {
        pinReleaseGate = false;
        // The replaced clock refers to an app that is local to a test, so it must not be left for
        // the next test to read.
        Tarrow::DateTime::SetUtcClock({});
    }

    // The load ages of the overlay follow the app's clock, so its picture holds still.
    void FollowTheAppsClock(HeartsApp::App& app) {
        const auto start = Tarrow::DateTime::FromCivil(2026, 12, 28, 12, 0, 0, Tarrow::DateTimeKind::Utc);
        // The start is copied and the app is held by reference, so the clock is good only while
        // that app lives. After 2.5 unscaled seconds it reads 2.5 seconds past noon; unscaled time
        // keeps it independent of the game's time scale.
        Tarrow::DateTime::SetUtcClock([start, &app] { return start.AddSeconds(app.World().GetTime().UnscaledTime()); });
    }
    // Gives the position in Pages, which the callers also use for Tabs, so the two lists have to
    // run in parallel. A title that isn't found gives -1, and callers must rule that out before
    // turning it into a size_t.
    static int TabOf(const DebugMenuSystem& menu, const std::string& title) {
        for (size_t i = 0; i < menu.Pages().size(); ++i)
            if (menu.Pages()[i]->GetPageTitle() == title) return static_cast<int>(i);
        return -1;
    }
    // Takes the first row that has both the wanted type and exactly this label; the cast passes
    // over a row of another kind with the same text. A missing row throws with its label, so the
    // test fails there and not on a null pointer later.
    template <class T>
    static T& Row(const AdsDebugPage& page, const std::string& label) {
        for (const auto& row : page.Rows())
            if (auto* found = dynamic_cast<T*>(row.Get()); found && found->LabelText->GetText() == label) return *found;
        throw std::runtime_error("no row " + label);
    }
    // Steps once after the press, so what the button did is in place when the caller checks it.
    static void Press(HeartsApp::App& app, const AdsDebugPage& page, const std::string& label) {
        AppDriver::Press(app, *Row<ButtonControl>(page, label).Button.Get());
        app.Step(0.05);
    }
    static void Shot(HeartsApp::App& app, const std::string& name) {
        app.Step(1.1);  // past the function rows' first refresh
        app.Step(0.05);
        // The picture is read from an offscreen target, so another kind of renderer fails here.
        // The assertion leaves only this helper, and the calling test carries on.
        auto* target = dynamic_cast<Engine::OffscreenRenderer*>(&app.Renderer());
        ASSERT_NE(target, nullptr);
        ReferencePicture::Expect(*target, "app/" + name);
    }
    static bool Showing(HeartsApp::App& app) { return app.Android().AdMediation().ShowingFullScreen().has_value(); }

    TempFolder data;
};

TEST_F(AppAdsDebugPagesTest, OnATestersPhoneEveryTabShowsAndItsButtonsDriveTheAds) {
    HeartsLogic::RandomSource::Shared().Seed(45);  // the same deal under the overlay every run
    HeartsApp::App app{AppDriver::SetupFor(data, "tester-phone")};
    // Set before the table opens and the ads are waited for, so the load times and the ages worked
    // out from them come from the same clock.
    FollowTheAppsClock(app);
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_TRUE(AppDriver::RunUntil(app, [] {
        // Instance can still be null in the first steps, so it is tested before use. The footer,
        // the interstitial and the rewarded ad must all be ready, because the buttons pressed
        // later act on them at once.
        const Ads* ads = Ads::Instance();
        return ads && ads->Status() == Tarrow::ModuleStatus::Ready && ads->IsFooterVisible() &&
               ads->Mediation()->Interstitial()->IsLoaded() && Ads::Rewarded()->IsAvailable();
    })) << "the ads set up and loaded";
    // Lets the queued game tasks run out, so the pictures don't depend on how far the table had
    // got.
    ASSERT_TRUE(AppDriver::RunUntil(app, [] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }));

    DebugMenuSystem& menu = *DebugMenuSystem::Instance();
    // Posted so that the key goes down inside the step below, where the app can see it.
    app.World().PostAfter(std::chrono::nanoseconds{0}, [&app] { app.World().GetKeyboard().Press('d'); });
    app.Step(0.05);
    ASSERT_TRUE(menu.IsOpened());
    const int tab = TabOf(menu, "Ads");
    ASSERT_GE(tab, 0);
    EXPECT_TRUE(menu.Tabs()[static_cast<size_t>(tab)]->Owner().ActiveSelf());
    menu.OnTabSelected(tab);
    app.Step(0.05);
    // The cast is unchecked and rests on the title alone: "Ads" must belong to an AdsDebugPage.
    auto& page = *static_cast<AdsDebugPage*>(menu.Pages()[static_cast<size_t>(tab)].Get());
    Shot(app, "debug-menu-ads-general");

    Press(app, page, "Show Footer Data");
    Shot(app, "debug-menu-ads-footer");
    // Labels are compared letter for letter, so the small f here and the capital F in "Show
    // Footer" both matter.
    Press(app, page, "Hide footer");
    EXPECT_FALSE(Ads::Instance()->IsFooterVisible());
    Press(app, page, "Show Footer");
    EXPECT_TRUE(Ads::Instance()->IsFooterVisible());

    Press(app, page, "Show Mrec Data");
    Shot(app, "debug-menu-ads-mrec");

    Press(app, page, "Show Interstitial Data");
    Shot(app, "debug-menu-ads-interstitial");
    // The counters belong to the process and may already stand above zero, so the test compares
    // before and after instead of expecting a fixed number.
    const int interstitialsBefore = Tarrow::EventManager::Instance().ImpressionInterstitial;
    Press(app, page, "Show Interstitial");
    EXPECT_TRUE(AppDriver::RunUntil(app, [&] { return Showing(app); }, 20)) << "an interstitial from the page";
    // Waits until the ad has gone again, since the next button press needs the menu uncovered.
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return !Showing(app); }, 200));
    EXPECT_GT(Tarrow::EventManager::Instance().ImpressionInterstitial, interstitialsBefore);

    Press(app, page, "Show Rewarded Data");
    Shot(app, "debug-menu-ads-rewarded");
    const int rewardsBefore = Tarrow::EventManager::Instance().RewardUser;
    Press(app, page, "Show Rewarded");
    EXPECT_TRUE(AppDriver::RunUntil(app, [&] { return Showing(app); }, 20)) << "a rewarded video from the page";
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return !Showing(app); }, 200));
    // Checked only after the video has left the screen, by which time the reward must have been
    // given.
    EXPECT_GT(Tarrow::EventManager::Instance().RewardUser, rewardsBefore);

    // Goes back to the general rows, where the timers switch is, after the rewarded rows were
    // shown.
    Press(app, page, "Show General Ads Data");
    AppDriver::Tap(app, *Row<ToggleControl>(page, "Show Ad Timers").Toggle->Owner().GetComponent<Engine::Ui::RectTransform>());
    ASSERT_NE(page.General()->Timers(), nullptr) << "a tap on the switch";
    // The menu is closed first, so the picture shows the overlay on the table and proves that it
    // stays up without the menu.
    AppDriver::Press(app, *menu.CloseButton.Get());
    EXPECT_FALSE(menu.IsOpened());
    Shot(app, "ads-timers-overlay");
    const std::string& overlay = page.General()->Timers()->OverlayText();
    // The name is searched for together with its bold tags, so a unit mentioned only in passing
    // elsewhere in the text doesn't count.
    for (const char* unit : {"AdmobFooter", "AdmobMrec", "AdmobInterstitial", "AdmobRewarded"})
        EXPECT_NE(overlay.find(std::string("<b>") + unit + "</b>"), std::string::npos) << unit << "\n" << overlay;
    AppDriver::PastStartUpChecks(app);
}

TEST_F(AppAdsDebugPagesTest, OffADebugDeviceTheAdPagesTabsAreHidden) {
    // Set up without the tester's phone, so with the gate pinned this device doesn't count as a
    // debug device.
    HeartsApp::App app{AppDriver::SetupFor(data)};
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_NE(DebugMenuSystem::Instance(), nullptr);
    DebugMenuSystem& menu = *DebugMenuSystem::Instance();
    app.Step(0.05);
    // Runs from 0 up to and including the count, so it clicks once more than the constant says: a
    // count of 7 would give 8 clicks.
    for (int tap = 0; tap <= DebugMenuSystem::ProductionBuildAttemptsCount; ++tap) Hearts::UiUtilitySettings::OnVersionClick();
    ASSERT_TRUE(menu.IsOpened());
    for (const char* title : {"Ads", "Paid Events Aggregator", "ATT"}) {
        const int tab = TabOf(menu, title);
        // The page has to be in the menu, so the check below tells a hidden tab from one that was
        // never added.
        ASSERT_GE(tab, 0) << title;
        EXPECT_FALSE(menu.Tabs()[static_cast<size_t>(tab)]->Owner().ActiveSelf()) << title;
    }
    AppDriver::PastStartUpChecks(app);
}

}  // namespace
