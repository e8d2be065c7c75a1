// The debug menu in the app the person runs, with the gate as Release has it: created after the first
// scene on a tester's phone (the companion app installed), held by the game scene everywhere else.
#include <gtest/gtest.h>

#include "AppDriver.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/DebugMenu/Pages/InfoPage.h"
#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Modules/Consent/ConsentDebugMenu.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "engine/StartupHookRegistrar.h"
#include "screens/sheet/UiUtilitySettings.h"

namespace {

using Tarrow::DebugMenu::DebugMenuSystem;

// Development builds make every device a debug device: these tests pin the gate as Release has it,
// before the first scene (static initialisation may run this file ahead of the gate's own hook).
bool pinReleaseGate = false;
const Engine::StartupHookRegistrar pinGate(Engine::StartupPhase::BeforeFirstScene, "Tests: the Release gate", [] {
    if (pinReleaseGate) Tarrow::DebugMenu::DebugMenuRemoteConfig::Initialize(false);
});

class AppDebugMenuTest : public ::testing::Test {
protected:
    AppDebugMenuTest() { pinReleaseGate = true; }
    ~AppDebugMenuTest() override { pinReleaseGate = false; }

    // The menu's D key as the window reports it, inside the next frame.
    void PressD(HeartsApp::App& app) {
        app.World().PostAfter(std::chrono::nanoseconds{0}, [&app] { app.World().GetKeyboard().Press('d'); });
        app.Step(0.05);
    }

    TempFolder data;
};

TEST_F(AppDebugMenuTest, EveryExpectedPageJoinsTheMenu) {
    std::vector<std::string> names;
    for (const auto& type : Tarrow::DebugMenu::DebugPageRegistry::Sorted()) names.push_back(type.ShortName);
    const std::vector<std::string> expected = {
        "ConsentDebugMenu", "ExternalPage", "FileCacheDebugMenu", "InfoPage", "InstallationInfoDebugPage",
        "LocalizationControllerDebugMenu", "LocalNotificationsDebugMenu", "MainPage", "RemoteConfigSystemDebugMenu",
        "SafeAreaPage", "StatusBarDebugPage"};
    EXPECT_EQ(names, expected);
}

TEST_F(AppDebugMenuTest, OnATestersPhoneTheMenuOpensAndClosesOverAGameInPlay) {
    HeartsApp::App app{AppDriver::SetupFor(data, "tester-phone")};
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
    for (size_t i = 0; i < menu.Pages().size(); ++i) {
        ASSERT_TRUE(menu.Tabs()[i]->Owner().ActiveSelf()) << menu.Pages()[i]->GetPageTitle();
        menu.OnTabSelected(static_cast<int>(i));
        app.Step(0.05);
        EXPECT_TRUE(menu.Pages()[i]->Owner().ActiveInHierarchy()) << menu.Pages()[i]->GetPageTitle();
        EXPECT_FALSE(menu.Pages()[i]->Rows().empty() && menu.Pages()[i]->GetPageTitle() != "Remote Config")
            << menu.Pages()[i]->GetPageTitle() << " shows rows";
    }

    auto* consent = menu.CreatePage<Tarrow::Modules::Consent::ConsentDebugMenu>();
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
    press("Disable Targeted Ads");
    EXPECT_FALSE(Tarrow::Modules::Consent::ConsentManager::TargetedAds()->IsConsentGiven());
    press("Enable Targeted Ads");
    EXPECT_TRUE(Tarrow::Modules::Consent::ConsentManager::TargetedAds()->IsConsentGiven());

    auto* info = menu.CreatePage<Tarrow::DebugMenu::Pages::InfoPage>();
    menu.OnTabSelected(1);
    app.Step(0.05);
    info->OnProfilerToggleChanged(true);
    ASSERT_NE(info->Overlay(), nullptr);
    info->OnProfilerToggleChanged(false);
    app.Step(0.05);
    EXPECT_EQ(info->Overlay(), nullptr);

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
    for (int tap = 1; tap <= DebugMenuSystem::ProductionBuildAttemptsCount; ++tap)
        Hearts::UiUtilitySettings::OnVersionClick();
    EXPECT_FALSE(menu.IsOpened());
    Hearts::UiUtilitySettings::OnVersionClick();
    ASSERT_TRUE(menu.IsOpened());
    int visible = 0;
    for (const auto& tab : menu.Tabs()) visible += tab->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(menu.Title->GetText(), "Info");
    AppDriver::PastStartUpChecks(app);
}

}  // namespace
