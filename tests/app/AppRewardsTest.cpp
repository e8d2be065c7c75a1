// The app's own weekly-theme popups, and its undo button spent down to "AD" and bought back with a rewarded
// video of the ad library's stand-in.
#include <gmock/gmock.h>

#include "AlertDriver.h"
#include "AppDriver.h"
#include "LogCapture.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Wrappers/RewardedAd.h"
#include "platform/android/DesktopAndroid.h"
#include "screens/rewards/RewardedVideoNotification.h"
#include "game/record/GameData.h"
#include "game/record/Settings.h"
#include "screens/rewards/UiUndoButton.h"
#include "screens/weekly/WeeklyChangePopup.h"
#include "screens/weekly/WeeklyEventsManager.h"

namespace {

TEST(AppRewardsTest, TheWeeklyPopupsAreMadeAtStartAndOfferTheWeeksBackAtTheTable) {
    LogCapture log;
    TempFolder data;
    HeartsApp::App app(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_NE(Hearts::WeeklyEventsManager::dynamicChangeController(), nullptr);
    auto* weekly = Hearts::WeeklyEventsManager::weeklyChangeController();
    ASSERT_NE(weekly, nullptr) << "kept across the scene change";
    EXPECT_FALSE(weekly->Owner().ActiveSelf());

    std::vector<Hearts::ThumbnailData> accepted;
    weekly->onWeeklyEventAccepted.AddListener([&](Hearts::ThumbnailData offer) { accepted.push_back(offer); });
    auto& items = Hearts::GameData::Instance()->Config.Items;
    ASSERT_TRUE(weekly->TrySetupView(items.GetEventSprites(), "CardBacks/blue"));
    app.Step(1);
    EXPECT_TRUE(weekly->Owner().ActiveSelf());
    weekly->okButton->OnClick().Invoke();
    app.Step(1);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].ThumbnailSprite, items.GetEventSprites()[static_cast<size_t>(accepted[0].index)]);
    EXPECT_FALSE(weekly->Owner().ActiveSelf());
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

TEST(AppRewardsTest, UndoSpendsTheRunsChargesDownToADAndARewardedVideoBuysMore) {
    TempFolder data;
    HeartsApp::App app(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    auto* undo = app.World().FindObjectOfType<Hearts::UiUndoButton>();
    ASSERT_NE(undo, nullptr);
    // The game offers an undo; the button shows it from its next update (it may have run before the
    // last task of this frame ended), so each check below steps one frame first. The one-time spotlight
    // comes with the first offer, maybe while a table task still runs: the test presses it itself.
    auto offered = [&] {
        auto* spotlight = undo->undoTutorialButton.Get();
        if (spotlight && spotlight->IsVisible()) return true;
        auto* tasks = Hearts::GameTasks::Instance();
        return tasks && !tasks->IsFurtherTask() && Hearts::GameController::Instance()->IsUndoAvailable();
    };
    std::vector<std::string> shown;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(AppDriver::PlayUntil(app, offered)) << "undo " << i;
        app.Step(0.05);
        ASSERT_TRUE(undo->button->Owner().ActiveSelf()) << "undo " << i;
        if (undo->countText->GetText() == "AD") break;
        shown.push_back(undo->countText->GetText());
        AppDriver::Press(app, *undo->button.Get());
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }));
    }
    ASSERT_TRUE(AppDriver::PlayUntil(app, offered));
    app.Step(0.05);
    ASSERT_TRUE(undo->button->Owner().ActiveSelf());
    EXPECT_EQ(undo->countText->GetText(), "AD");
    // The run's three charges: the initial ones, topped up by the game-start award; the first press
    // landed on the spotlight's copy of the button, shown once.
    EXPECT_THAT(shown, ::testing::ElementsAre("3", "2", "1"));
    EXPECT_TRUE(Hearts::Settings::Instance()->HasShownUndoTutorial());
    using Tarrow::Modules::Advertisement::Ads;
    ASSERT_TRUE(AppDriver::RunUntil(app, [] { return Ads::Rewarded() && Ads::Rewarded()->IsAvailable(); }, 600));
    AppDriver::Press(app, *undo->button.Get());
    auto& confirmation = AppDriver::Find<Hearts::Ui::RewardedVideoNotification>(app);
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return AppDriver::Pressable(confirmation.watchButton.Get()); }, 100));
    AppDriver::Press(app, *confirmation.watchButton.Get());
    app.Step(0.1);
    auto& library = app.Android().AdMediation();
    const auto video = library.ShowingFullScreen();
    ASSERT_TRUE(video.has_value());
    EXPECT_EQ(video->ClassName, Platform::Android::DesktopAdMediation::kRewardedClass);
    ASSERT_TRUE(library.CloseShowing());
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return undo->countText->GetText() == "1"; }, 100))
        << "the video's reward, \"StoreRewardedVideo\" of the app's defaults: one charge";
    EXPECT_FALSE(library.ShowingFullScreen().has_value());
    EXPECT_TRUE(AlertDriver::NoneShows(app)) << "no no-video notice";
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

}  // namespace
