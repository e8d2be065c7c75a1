// The daily-bonus popup when the bonus cannot be taken, opened from the VIP button in the app the person
// runs: a Free player reads that it comes with a plan and sees the first plan's figures, a Vip player
// whose online time never answers reads that it waits for it; neither sees a countdown that never runs.
#include <gtest/gtest.h>

#include "AppDriver.h"
#include "Tarrow/Configuration/LocalizationString.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "platform/DataFolders.h"
#include "FakeHttpClient.h"
#include "platform/Files.h"
#include "platform/sdk/Subscriptions.h"
#include "screens/vip/UiVipButton.h"
#include "screens/vip/UiVipDailyBonusInfo.h"
#include "screens/vip/UiVipDailyBonusPopup.h"
#include "screens/vip/VipService.h"

namespace {

using namespace Hearts;

// Each case is a player state written to disk, a time service that answers or stays silent, and
// the message the popup must then show. The test writes the subscription file first, builds the
// app on that folder, registers the scripted HTTP client and opens the table. It then reaches the
// popup through the VIP button and reads the info component on its panel. The file has to exist
// before the app is constructed, and the client has to be registered before the table opens.
struct Case {
    const char* Name;
    const char* Plans;
    const char* PlayerType;
    bool OnlineTime;
    const char* ReasonKey;
    int Undos;  // the first configured plan gives 3
};

class AppVipBonusReasonTest : public ::testing::TestWithParam<Case> {
protected:
    // The locator is static and outlives the fixture, so it is emptied here; otherwise the next
    // test in the process would start with this test's client.
    ~AppVipBonusReasonTest() override { Tarrow::ServiceLocator<Platform::IHttpClient>::SetInstance(nullptr); }

    TempFolder data;
    std::shared_ptr<Platform::FakeHttpClient> http = std::make_shared<Platform::FakeHttpClient>();
};

TEST_P(AppVipBonusReasonTest, TheVipButtonsPopupSaysWhyTheBonusCannotBeTaken) {
    const Case& c = GetParam();
    const std::string folder = Platform::DataFolders::UnderRoot(data.Path()).DataPath();
    ASSERT_TRUE(Platform::Files::CreateDirectories(folder + "/sdk"));
    // Plans goes in as raw JSON while PlayerType gets its quotes here: the Vip case writes
    // {"ActivePlans":["vip_monthly"],"PlayerType":"Vip"}.
    ASSERT_TRUE(Platform::Files::WriteText(folder + "/" + Platform::Sdk::Subscriptions::kFileName,
                                           std::string(R"({"ActivePlans":)") + c.Plans + R"(,"PlayerType":")" +
                                               c.PlayerType + "\"}"));
    if (c.OnlineTime)
        http->Answer(200, R"({"datetime":"2026-12-27T12:00:00.000000+00:00"})");
    else
        http->NeverAnswer();
    HeartsApp::App app(AppDriver::SetupFor(data));
    Tarrow::ServiceLocator<Platform::IHttpClient>::SetInstance(http);
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_TRUE(AppDriver::RunUntil(app, [] { return VipService::IsReady(); }, 200));
    // Time for the popup to open unasked once the service is ready; without it the closed check
    // below could pass too early.
    app.Step(5);

    auto* button = app.World().FindObjectOfType<UiVipButton>(true);
    auto* popup = app.World().FindObjectOfType<UiVipDailyBonusPopup>(true);
    ASSERT_TRUE(button && popup);
    ASSERT_FALSE(popup->Content->ActiveSelf()) << "nothing to take: it does not open by itself";
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return AppDriver::Pressable(button->Btn.Get()); }, 100));
    AppDriver::Press(app, *button->Btn.Get());
    // Popped in: the panel at its full size.
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return popup->Panel->LocalScale().x >= 0.999f; }, 40));

    auto* info = popup->Panel->Owner().GetComponent<UiVipDailyBonusInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->TakeBonus->Owner().ActiveSelf());
    EXPECT_FALSE(info->TimerParent->ActiveSelf()) << "no countdown stuck at " << info->Timer->GetText();
    ASSERT_TRUE(info->Reason->Owner().ActiveInHierarchy());
    EXPECT_EQ(info->Reason->GetText(), Tarrow::LocalizationString{c.ReasonKey}.ToString());
    // Both sides of the comparison above go through the same key, so two empty texts would match;
    // this rules that out.
    EXPECT_FALSE(info->Reason->GetText().empty());
    EXPECT_EQ(info->UndoCount->GetText(), std::to_string(c.Undos));
    AppDriver::Press(app, *popup->Close.Get());
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return !popup->Content->ActiveSelf(); }, 40));
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

// Both Free cases expect the no-plan text, so a missing plan outranks a missing time. The names
// become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Players, AppVipBonusReasonTest,
    ::testing::Values(Case{"FreeWithTime", "[]", "Free", true, UiVipDailyBonusInfo::NoPlanKey, 3},
                      Case{"FreeWithoutTime", "[]", "Free", false, UiVipDailyBonusInfo::NoPlanKey, 3},
                      Case{"VipWithoutTime", R"(["vip_monthly"])", "Vip", false, UiVipDailyBonusInfo::NoTimeKey, 3}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

}  // namespace
