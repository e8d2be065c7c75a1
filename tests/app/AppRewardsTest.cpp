// The app's own weekly-theme popups and its undo button's video wrapper, which never has a video.
#include <gmock/gmock.h>

#include "AlertDriver.h"
#include "AppDriver.h"
#include "LogCapture.h"
#include "Tarrow/Adapters/Ads.h"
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
    const auto* rewarded = Tarrow::Ads::Rewarded();
    ASSERT_NE(rewarded, nullptr);
    EXPECT_FALSE(rewarded->IsAvailable());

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

TEST(AppRewardsTest, UndoSpendsTheRunsChargesDownToADAndThenTellsThereIsNoVideo) {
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
    AppDriver::Press(app, *undo->button.Get());
    ASSERT_TRUE(AlertDriver::Shows(app)) << "no video is ever loaded in this build";
    const auto notice = AlertDriver::Shown(app);
    EXPECT_EQ(notice->Message, Hearts::UiUndoButton::NoVideoText);
    EXPECT_FALSE(notice->NegativeText) << "a notice";
    ASSERT_TRUE(AlertDriver::Press(app, "OK"));
    EXPECT_TRUE(AlertDriver::NoneShows(app));
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

}  // namespace
