// The debug menu in the app the person runs, with the gate as Release has it: created after the first
// scene on a tester's phone (the companion app installed), held by the game scene everywhere else.
#include <gtest/gtest.h>

#include "AppDriver.h"
#include "ReferencePicture.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystemDebugMenu.h"
#include "engine/Render/OffscreenRenderer.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"
#include "platform/sdk/FirebaseInstallations.h"
#include "platform/sdk/FirebaseRemoteConfig.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/DebugMenu/Pages/InfoPage.h"
#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Modules/Consent/ConsentDebugMenu.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "engine/StartupHookRegistrar.h"
#include "game/session/GameTasks.h"
#include "screens/sheet/UiUtilitySettings.h"

namespace {

using Tarrow::DebugMenu::DebugMenuSystem;

// Development builds make every device a debug device: these tests pin the gate as Release has it,
// before the first scene (static initialisation may run this file ahead of the gate's own hook).
bool pinReleaseGate = false;
// The hook stays registered for the whole test program, so it acts only while the flag is set; for
// tests outside this fixture it leaves the gate alone.
const Engine::StartupHookRegistrar pinGate(Engine::StartupPhase::BeforeFirstScene, "Tests: the Release gate", [] {
    if (pinReleaseGate) Tarrow::DebugMenu::DebugMenuRemoteConfig::Initialize(false);
});

class AppDebugMenuTest : public ::testing::Test {
protected:
    // Set in the constructor because the hook reads the flag while an app starts, and each test
    // body makes its app after the fixture is built.
    AppDebugMenuTest() { pinReleaseGate = true; }
    ~AppDebugMenuTest() override { pinReleaseGate = false; }

    // The menu's D key as the window reports it, inside the next frame.
    void PressD(HeartsApp::App& app) {
        // The press is only queued here and the Step below runs it, so callers can check the menu
        // as soon as PressD returns. The key toggles: one call opens the menu, the next closes it.
        app.World().PostAfter(std::chrono::nanoseconds{0}, [&app] { app.World().GetKeyboard().Press('d'); });
        app.Step(0.05);
    }

    TempFolder data;
};

TEST_F(AppDebugMenuTest, EveryExpectedPageJoinsTheMenu) {
    std::vector<std::string> names;
    for (const auto& type : Tarrow::DebugMenu::DebugPageRegistry::Sorted()) names.push_back(type.ShortName);
    // The comparison covers order as well as names, so a new page has to be entered at its sorted
    // place. The order ignores case: "Localization..." comes before "LocalNotifications...", where
    // a plain byte comparison would put the capital N first.
    const std::vector<std::string> expected = {
        "AdsDebugPage", "AiLoggerDebugPage", "AnalyticsDebugMenu", "AnrWatchCatDebugPage", "AppRatingDebugMenu", "AttDebugMenu", "ConsentDebugMenu",
        "CrashlyticsDebugMenu", "CrossPromoDebugMenu", "CustomEventLibDebugMenu", "DebugConsoleDebugMenuPage",
        "DebugDeviceDebugMenuPage", "DependencyManagerDebugMenuPage", "DeviceAppsDebugMenuPage",
        "EventManagerDebugMenu", "ExternalPage", "FileCacheDebugMenu", "GameDebugMenu", "InAppUpdateDebugPage",
        "InfoPage", "InstallationInfoDebugPage", "InventoryDebugMenu", "LocalizationControllerDebugMenu",
        "LocalNotificationsDebugMenu", "MainPage", "NativePopupsDebugMenu", "NativeUtilsDebugMenu", "PaidEventsAggregatorDebugMenu",
        "RemoteConfigSystemDebugMenu", "SafeAreaPage", "SharingDebugMenu", "StatusBarDebugPage", "StoreDebugMenu", "VipStatusDebugMenu"};
    EXPECT_EQ(names, expected);
}

TEST_F(AppDebugMenuTest, OnATestersPhoneTheMenuOpensAndClosesOverAGameInPlay) {
    HeartsApp::App app{AppDriver::SetupFor(data, "tester-phone")};
    // Started by hand and not through AppDriver::OpenTable, so that the menu can be checked
    // straight after Start, before any frame has run.
    app.Start();
    ASSERT_NE(DebugMenuSystem::Instance(), nullptr) << "made after the first scene";
    app.Step(0.1);
    if (app.ConsentShowing()) {
        ASSERT_TRUE(app.PressConsentAccept());
    }
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return app.AtTable(); }));
    DebugMenuSystem& menu = *DebugMenuSystem::Instance();
    ASSERT_TRUE(menu.PagesInstantiated());

    PressD(app);
    ASSERT_TRUE(menu.IsOpened());
    // Tabs and pages run in parallel: index i means the same page in both lists, and OnTabSelected
    // takes that index. On a tester's phone every tab must be active.
    for (size_t i = 0; i < menu.Pages().size(); ++i) {
        ASSERT_TRUE(menu.Tabs()[i]->Owner().ActiveSelf()) << menu.Pages()[i]->GetPageTitle();
        menu.OnTabSelected(static_cast<int>(i));
        app.Step(0.05);
        EXPECT_TRUE(menu.Pages()[i]->Owner().ActiveInHierarchy()) << menu.Pages()[i]->GetPageTitle();
        // Remote Config is excused because its rows may not be built after one short step; the
        // picture test waits for its Rebuilds count before it reads them.
        EXPECT_FALSE(menu.Pages()[i]->Rows().empty() && menu.Pages()[i]->GetPageTitle() != "Remote Config")
            << menu.Pages()[i]->GetPageTitle() << " shows rows";
    }

    // CreatePage is used here to get at a page the menu already holds: the search below looks for
    // this same pointer in Pages() to work out the tab's index.
    auto* consent = menu.CreatePage<Tarrow::Modules::Consent::ConsentDebugMenu>();
    // Presses the button rows whose label matches exactly. A label that no row carries presses
    // nothing and reports nothing, so it is the consent check after each call that tells whether
    // the press worked.
    const auto press = [&](const std::string& label) {
        for (const auto& row : consent->Rows())
            if (auto* button = dynamic_cast<Tarrow::DebugMenu::Controls::ButtonControl*>(row.Get());
                button && button->LabelText->GetText() == label)
                AppDriver::Press(app, *button->Button.Get());
        app.Step(0.05);
    };
    menu.OnTabSelected(static_cast<int>(std::find_if(menu.Pages().begin(), menu.Pages().end(),
                                                     [&](const auto& p) { return p.Get() == consent; }) -
                                        menu.Pages().begin()));
    app.Step(0.05);
    // Off first, then on: once the first check has passed, consent is known to be off, so the
    // second press must really change it.
    press("Disable Targeted Ads");
    EXPECT_FALSE(Tarrow::Modules::Consent::ConsentManager::TargetedAds()->IsConsentGiven());
    press("Enable Targeted Ads");
    EXPECT_TRUE(Tarrow::Modules::Consent::ConsentManager::TargetedAds()->IsConsentGiven());

    auto* info = menu.CreatePage<Tarrow::DebugMenu::Pages::InfoPage>();
    // The menu's own order is not the alphabetical one of the registry test: Main is tab 0 and
    // Info is tab 1.
    menu.OnTabSelected(1);
    app.Step(0.05);
    info->OnProfilerToggleChanged(true);
    ASSERT_NE(info->Overlay(), nullptr);
    info->OnProfilerToggleChanged(false);
    // The overlay must exist at once when switched on, but its removal is checked only after a
    // frame has run.
    app.Step(0.05);
    EXPECT_EQ(info->Overlay(), nullptr);

    // Sums the cards over all players' hands. A card played to the table lowers the sum, for
    // example from 52 to 51, so a smaller total after the menu closes shows that play went on.
    const auto cardsInHands = [] {
        int cards = 0;
        for (const auto& player : AppDriver::Game().Players()) cards += player.Hand().Count();
        return cards;
    };
    const int cardsBefore = cardsInHands();
    AppDriver::Press(app, *menu.CloseButton.Get());
    EXPECT_FALSE(menu.IsOpened());
    PressD(app);
    EXPECT_TRUE(menu.IsOpened());
    PressD(app);
    EXPECT_FALSE(menu.IsOpened());
    EXPECT_TRUE(AppDriver::PlayUntil(app, [&] { return cardsInHands() < cardsBefore; })) << "the game goes on";
    AppDriver::PastStartUpChecks(app);
}

// Main, Info, Remote Config (one entry unfolded) and the tab list over the table, compared with their
// reference pictures. The installation token and the server's values are fixed so the pictures are too.
TEST_F(AppDebugMenuTest, PicturesOfMainInfoRemoteConfigAndTheTabList) {
    // Both files are written before the App is made, so that its start-up already finds them. The
    // folder is worked out from the same root that the setup is given.
    const std::string folder = Platform::DataFolders::UnderRoot(data.Path()).DataPath();
    ASSERT_TRUE(Platform::Files::CreateDirectories(folder));
    ASSERT_TRUE(Platform::Files::WriteText(Platform::Files::Join(folder, Platform::Sdk::FirebaseInstallations::kTokenFileName),
                                           "fTesterToken0123456789"));
    ASSERT_TRUE(Platform::Files::WriteText(
        Platform::Files::Join(folder, Platform::Sdk::FirebaseRemoteConfig::kServerFileName),
        R"({"variation_id": "b", "WeeklyOffer": {"Enabled": true, "Days": [1, 4], "Price": {"Coins": 250}}, "Empty": ""})"));
    HeartsApp::App app{AppDriver::SetupFor(data, "tester-phone")};
    ASSERT_TRUE(AppDriver::OpenTable(app));
    // The table shows behind the menu, so the queued game tasks have to run out before a picture
    // is taken.
    ASSERT_TRUE(AppDriver::RunUntil(app, [] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }));
    DebugMenuSystem& menu = *DebugMenuSystem::Instance();
    // An ASSERT inside this lambda leaves only the lambda, so a failed shot is recorded and the
    // test carries on with the next one.
    const auto shot = [&](const std::string& name) {
        app.Step(1.1);  // past the function rows' first refresh
        app.Step(0.05);
        auto* target = dynamic_cast<Engine::OffscreenRenderer*>(&app.Renderer());
        ASSERT_NE(target, nullptr);
        ReferencePicture::Expect(*target, "app/debug-menu-" + name);
    };
    PressD(app);
    ASSERT_TRUE(menu.IsOpened());
    menu.OnTabSelected(0);
    shot("main");
    menu.OnTabSelected(1);
    app.Step(0.05);
    auto* info = menu.CreatePage<Tarrow::DebugMenu::Pages::InfoPage>();
    // Relies on the profiler switch being the first row of Info. The cast gives null for another
    // kind of control, and the next line then stops the test.
    auto* profiler = dynamic_cast<Tarrow::DebugMenu::Controls::ToggleControl*>(info->Rows().front().Get());
    ASSERT_TRUE(profiler && profiler->Toggle);
    // Tapped on its rectangle, unlike the direct handler call in the test above, so the touch has
    // to reach the switch and its handler has to make the overlay. Nothing below switches the
    // profiler off again.
    AppDriver::Tap(app, *profiler->Toggle->Owner().GetComponent<Engine::Ui::RectTransform>());
    ASSERT_TRUE(profiler->Toggle->IsOn()) << "a tap on the switch";
    ASSERT_NE(info->Overlay(), nullptr);
    shot("info");

    auto* remote = menu.CreatePage<Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemDebugMenu>();
    const auto tab = std::find_if(menu.Pages().begin(), menu.Pages().end(), [&](const auto& p) { return p.Get() == remote; });
    menu.OnTabSelected(static_cast<int>(tab - menu.Pages().begin()));
    // The rows are not there as soon as the tab is selected; a Rebuilds count above zero means
    // they have been made at least once and can be searched.
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return remote->Rebuilds() > 0; }, 20, 0.05));
    app.Step(0.05);  // laid out
    const auto& rows = remote->Rows();
    // An entry's key is a button row labelled with its name. The row two places further on is the
    // one that must become active once the key is pressed, so it has to exist too.
    const auto weekly = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
        auto* key = dynamic_cast<Tarrow::DebugMenu::Controls::ButtonControl*>(row.Get());
        return key && key->LabelText->GetText() == "WeeklyOffer";
    });
    ASSERT_LT(weekly + 2, rows.end());
    AppDriver::Press(app, *static_cast<Tarrow::DebugMenu::Controls::ButtonControl*>(weekly->Get())->Button.Get());
    ASSERT_TRUE((weekly + 2)->Get()->Owner().ActiveSelf()) << "unfolded by a tap";
    shot("remote-config");

    AppDriver::Press(app, *menu.TabsButton.Get());
    ASSERT_TRUE(menu.TabsContent->ActiveSelf());
    shot("tabs");
    AppDriver::PastStartUpChecks(app);
}

TEST_F(AppDebugMenuTest, ElsewhereTheGameSceneHoldsTheMenuAndTwentyOneVersionTapsOpenInfo) {
    HeartsApp::App app{AppDriver::SetupFor(data)};
    app.Start();
    EXPECT_EQ(DebugMenuSystem::Instance(), nullptr) << "the start-up makes no menu";
    app.Step(0.1);
    if (app.ConsentShowing()) {
        ASSERT_TRUE(app.PressConsentAccept());
    }
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return app.AtTable(); }));
    ASSERT_NE(DebugMenuSystem::Instance(), nullptr);
    DebugMenuSystem& menu = *DebugMenuSystem::Instance();
    app.Step(0.05);
    // These are the taps that must not be enough. With the count at 20, as the test's name
    // implies, taps 1 to 20 leave the menu closed and the single call after the loop, the 21st,
    // opens it.
    for (int tap = 1; tap <= DebugMenuSystem::ProductionBuildAttemptsCount; ++tap)
        Hearts::UiUtilitySettings::OnVersionClick();
    EXPECT_FALSE(menu.IsOpened());
    Hearts::UiUtilitySettings::OnVersionClick();
    ASSERT_TRUE(menu.IsOpened());
    int visible = 0;
    for (const auto& tab : menu.Tabs()) visible += tab->Owner().ActiveSelf() ? 1 : 0;
    // Opened this way the menu offers a single tab, Info, whereas on a tester's phone all of them
    // are active.
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(menu.Title->GetText(), "Info");
    AppDriver::PastStartUpChecks(app);
}

}  // namespace
