// The VIP views in the app the person runs, with the subscription stand-in's file written before start and
// the world-time service answering: the daily-bonus popup, the VIP screen from settings and from the
// end-of-round button, the weekly card-back offer from settings, and the back key. Pictures of the VIP
// screen and the popup on phone and tablet go to the build folder.
#include <gmock/gmock.h>


#include "AppDriver.h"
#include "ReferencePicture.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "engine/Input/InputSystem.h"
#include "engine/Render/OffscreenRenderer.h"
#include "game/record/GameData.h"
#include "game/items/InventoryHelper.h"
#include "platform/DataFolders.h"
#include "FakeHttpClient.h"
#include "platform/Files.h"
#include "platform/sdk/Subscriptions.h"
#include "screens/panels/UiEndRoundPanel.h"
#include "screens/rewards/UiFlyingItems.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/vip/UiUtilityVip.h"
#include "screens/vip/UiVipDailyBonusInfo.h"
#include "screens/vip/UiVipDailyBonusPopup.h"
#include "screens/weekly/WeeklyChangePopup.h"
#include "screens/weekly/WeeklyEventsManager.h"

namespace {

using namespace Hearts;

// Runs the VIP screens on a phone and a tablet, once with an active plan and once without. Open
// prepares the subscription file and a fixed world time, then hands the running app to the test,
// which owns it and passes it to the static helpers. The tests press buttons, wait for screens to
// settle, and compare pictures along the way. They also check the state behind the views: the undo
// inventory, the paused table and the chosen card back. The fixture's folder and HTTP client
// outlive the app, which is local to each test.
class AppVipTest : public ::testing::TestWithParam<const char*> {
protected:
    // Drops the locator's share of the client, so the static registration doesn't carry over into
    // the next test.
    ~AppVipTest() override { Tarrow::ServiceLocator<Platform::IHttpClient>::SetInstance(nullptr); }

    // Uses EXPECT throughout because gtest's ASSERT macros return without a value and can't be
    // used in a function that returns one. A failed step is recorded and the app is still
    // returned.
    std::unique_ptr<HeartsApp::App> Open(const char* plans, const char* playerType) {
        const std::string folder = Platform::DataFolders::UnderRoot(data.Path()).DataPath();
        EXPECT_TRUE(Platform::Files::CreateDirectories(folder + "/sdk"));
        EXPECT_TRUE(Platform::Files::WriteText(folder + "/" + Platform::Sdk::Subscriptions::kFileName,
                                               std::string(R"({"ActivePlans":)") + plans + R"(,"PlayerType":")" +
                                                   playerType + "\"}"));
        http->Answer(200, R"({"datetime":"2026-12-27T12:00:00.000000+00:00"})");
        auto app = std::make_unique<HeartsApp::App>(AppDriver::SetupFor(data, GetParam()));
        Tarrow::ServiceLocator<Platform::IHttpClient>::SetInstance(http);
        EXPECT_TRUE(AppDriver::OpenTable(*app));
        return app;
    }

    // A null screen counts as not settled, so a Find result can be passed in directly. IsShown
    // alone isn't enough, since the opening animation may still be running.
    static bool Settled(const UiUtilityPanel* screen) { return screen && screen->IsShown && screen->HasFinishedShowing(); }
    // The key press is only queued here; the Step that follows delivers it. The caller still has
    // to wait for the screen it expects.
    static void Escape(HeartsApp::App& app) {
        app.World().PostAfter(std::chrono::nanoseconds{0},
                              [&] { Engine::InputSystem::Find(app.World())->BackKeyPressed(); });
        app.Step(0.05);
    }
    static void Shot(HeartsApp::App& app, const std::string& name) {
        // A testers' build opens the log console's popup at the first error (the holiday weeks log one):
        // it is no part of these screens.
        if (auto* console = app.World().Find("InAppConsoleCustom")) console->SetActive(false);
        // Draws a frame after the console is hidden, so the picture no longer holds it.
        app.Step(0.05);
        auto* target = dynamic_cast<Engine::OffscreenRenderer*>(&app.Renderer());
        ASSERT_NE(target, nullptr);
        // The device is part of the name, so phone and tablet keep separate pictures: "bonus" on
        // the phone becomes app/vip-phone-bonus.
        ReferencePicture::Expect(*target, "app/vip-" + std::string(GetParam()) + "-" + name);
    }
    template <class T>
    static T* Find(HeartsApp::App& app) {
        return app.World().FindObjectOfType<T>(true);
    }
    // A failed ASSERT in here returns from this helper only, and the calling test carries on with
    // the failure recorded.
    static void OpenSettings(HeartsApp::App& app) {
        auto* menu = Find<UiMenuPanel>(app);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return AppDriver::Pressable(menu->SettingsButton.Get()); }, 200));
        AppDriver::Press(app, *menu->SettingsButton.Get());
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return Settled(Find<UiUtilitySettings>(app)); }, 40));
    }

    TempFolder data;
    // Shared with the locator once Open has registered it, so the client lives until both have let
    // go.
    std::shared_ptr<Platform::FakeHttpClient> http = std::make_shared<Platform::FakeHttpClient>();
};

TEST_P(AppVipTest, WithAnActivePlanTheBonusOpensByItselfAndTheSettingsEntryShowsTheActiveScreen) {
    auto app = Open(R"(["vip_monthly"])", "Vip");
    auto* popup = Find<UiVipDailyBonusPopup>(*app);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(AppDriver::RunUntil(*app, [&] { return popup->Content->ActiveSelf(); }, 100))
        << "the bonus popup opens by itself";
    auto* info = popup->Panel->Owner().GetComponent<UiVipDailyBonusInfo>();
    ASSERT_TRUE(AppDriver::RunUntil(*app, [&] { return AppDriver::Pressable(info->TakeBonus.Get()); }, 40));
    Shot(*app, "bonus");
    // Read before the press, so the later check measures the gain and doesn't depend on how many
    // undos a new player starts with.
    const int undos = InventoryHelper::Current()->GetItemsCount("item_undo");
    const int bonus = UiVipDailyBonusInfo::GetDailyUndoCount();
    // With a bonus of zero the inventory check below would pass even if Take gave nothing.
    EXPECT_GT(bonus, 0);
    EXPECT_EQ(info->UndoCount->GetText(), std::to_string(bonus));
    AppDriver::Press(*app, *info->TakeBonus.Get());
    EXPECT_GT(UiFlyingItems::Instance()->IconsInFlight(), 0) << "the undo icons fly";
    // The count is already raised while icons are still in flight, so the reward doesn't wait for
    // the animation to land.
    EXPECT_EQ(InventoryHelper::Current()->GetItemsCount("item_undo"), undos + bonus);
    app->Step(0.1);
    EXPECT_TRUE(info->TimerParent->ActiveSelf()) << "the countdown replaces Take";
    Shot(*app, "bonus-taken");
    AppDriver::Press(*app, *popup->Close.Get());
    ASSERT_TRUE(AppDriver::RunUntil(*app, [&] { return !popup->Content->ActiveSelf(); }, 40));

    OpenSettings(*app);
    auto* settings = Find<UiUtilitySettings>(*app);
    auto* vip = Find<UiUtilityVip>(*app);
    ASSERT_TRUE(AppDriver::RunUntil(*app, [&] { return AppDriver::Pressable(settings->RemoveAds.Get()); }, 200));
    settings->RemoveAds->OnClick().Invoke();  // low in the scrolling list
    ASSERT_TRUE(AppDriver::RunUntil(*app, [&] { return Settled(vip); }, 40));
    EXPECT_TRUE(vip->VipActive->ActiveSelf());
    EXPECT_FALSE(vip->VipInactive->ActiveSelf());
    Shot(*app, "vip-active");
    // The VIP screen lies on top of settings, so closing the sheet takes two presses. The wait
    // between them makes sure the second one reaches settings at rest.
    Escape(*app);
    ASSERT_TRUE(AppDriver::RunUntil(*app, [&] { return Settled(settings); }, 40)) << "the back key pops it";
    Escape(*app);
    ASSERT_TRUE(AppDriver::RunUntil(*app, [&] { return !settings->Owner().ActiveInHierarchy(); }, 40));
    // Leaving the sheet must let the table's tasks run again.
    EXPECT_FALSE(GameTasks::Instance()->IsPaused());
    AppDriver::PastStartUpChecks(*app);
    app->Quit();
}

TEST_P(AppVipTest, WithoutAPlanTheWeeklyOfferAndTheEndOfRoundButtonLeadOn) {
    auto app = Open("[]", "Free");
    auto* vip = Find<UiUtilityVip>(*app);
    auto* panel = Find<UiEndRoundPanel>(*app);
    ASSERT_TRUE(vip && panel);
    EXPECT_FALSE(Find<UiVipDailyBonusPopup>(*app)->Content->ActiveSelf()) << "no plan, no bonus";

    // The weekly offer from settings: the sheet closes, OK sets the card back, the table goes on.
    OpenSettings(*app);
    auto* settings = Find<UiUtilitySettings>(*app);
    auto* weekly = WeeklyEventsManager::weeklyChangeController();
    ASSERT_NE(weekly, nullptr);
    ASSERT_TRUE(settings->WeeklyThemes->Owner().ActiveSelf()) << "the entry is no longer hidden";
    // Low in the scrolling list, off the screen's visible part: clicked without a position.
    settings->WeeklyThemes->OnClick().Invoke();
    ASSERT_TRUE(AppDriver::RunUntil(*app, [&] { return weekly->Owner().ActiveSelf(); }, 40));
    EXPECT_TRUE(GameTasks::Instance()->IsPaused()) << "the table waits for the offer";
    app->Step(1);
    AppDriver::Press(*app, *weekly->okButton.Get());
    ASSERT_TRUE(AppDriver::RunUntil(*app, [&] { return !weekly->Owner().ActiveSelf(); }, 40));
    EXPECT_FALSE(GameTasks::Instance()->IsPaused());
    const auto& chosen = GameData::Instance()->State->CardBackItem;
    // Stops the test before the optional is dereferenced below.
    ASSERT_TRUE(chosen.has_value());
    bool weeklyBack = false;
    // Collects over the whole list, so a match with any one of the configured event backs is
    // enough.
    for (const auto& back : GameData::Instance()->Config.Items.EventCardBacks) weeklyBack |= back.ItemId == *chosen;
    EXPECT_TRUE(weeklyBack) << *chosen;
    // The saved id is checked above; this follows the lookup from that id to the configuration,
    // which must lead to the same item.
    const auto* config = GameData::Instance()->GetCardBackConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->ItemId, *chosen) << "the table's backs are the accepted one";

    // The end-of-round button, and the panel back without it once a plan without ads has started.
    ASSERT_TRUE(AppDriver::PlayUntil(*app, [&] { return AppDriver::Pressable(panel->RemoveAds.Get()); }, 40000));
    AppDriver::Press(*app, *panel->RemoveAds.Get());
    ASSERT_TRUE(AppDriver::RunUntil(*app, [&] { return Settled(vip); }, 40));
    EXPECT_TRUE(vip->VipInactive->ActiveSelf());
    EXPECT_TRUE(GameTasks::Instance()->IsPaused());
    Shot(*app, "vip-inactive");
    // The plan starts while the VIP screen is still open over the finished round. Escape comes
    // afterwards, so the panel returns with the plan already active and has to drop its remove-ads
    // button.
    Platform::Sdk::Subscriptions::Instance().SetActive("vip_monthly", true);
    Escape(*app);
    // Continue becoming pressable is the sign that the panel is back; checking the other button
    // sooner could find it hidden merely because the panel was still away.
    ASSERT_TRUE(AppDriver::RunUntil(*app, [&] { return AppDriver::Pressable(panel->Continue.Get()); }, 100))
        << "the panel returns";
    EXPECT_FALSE(panel->RemoveAds->Owner().ActiveSelf());
    AppDriver::PastStartUpChecks(*app);
    app->Quit();
}

// The value picks the device in SetupFor and the picture names. Both tests run for each, giving
// four pictures per device and eight in all.
INSTANTIATE_TEST_SUITE_P(Devices, AppVipTest, ::testing::Values("phone", "tablet"));

}  // namespace
