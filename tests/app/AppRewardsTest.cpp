// The app's own weekly-theme popups and its undo button's video wrapper, which never has a video.
#include <gmock/gmock.h>

#include "AppDriver.h"
#include "LogCapture.h"
#include "Tarrow/Adapters/Ads.h"
#include "game/GameData.h"
#include "screens/WeeklyChangePopup.h"
#include "screens/WeeklyEventsManager.h"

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

}  // namespace
