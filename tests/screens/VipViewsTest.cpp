// The VIP screen, the VIP button, the daily-bonus popup and the end-of-round remove-ads button in the
// table scene, over the real VIP service, the subscription stand-in and the real inventory, on the manual
// clock.
#include <gmock/gmock.h>

#include "RewardsFixture.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/VipStatus/SdkSubscriptionState.h"
#include "Tarrow/Modules/VipStatus/VipStatus.h"
#include "VipStatusFake.h"
#include "platform/sdk/Subscriptions.h"
#include "screens/panels/UiEndRoundPanel.h"
#include "screens/rewards/UiFlyingItems.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/themes/UiUtilityThemes.h"
#include "screens/vip/UiUtilityVip.h"
#include "screens/vip/UiVipButton.h"
#include "screens/vip/UiVipDailyBonusInfo.h"
#include "screens/vip/UiVipDailyBonusPopup.h"

namespace {

using Platform::Sdk::Subscriptions;
using Tarrow::DateTime;
using Tarrow::DateTimeKind;
using Tarrow::Modules::VipStatus::IVipStatus;
using Tarrow::Modules::VipStatus::VipStatus;

// The first configured plan is not the one the player has: the figures must come from the active one.
constexpr const char* kConfig = R"({
  "StoreRewardedVideo":{"RewardedVideo":[{"ItemId":"item_undo","Count":3}],"GameStart":[]},
  "VipConfig":{"Subscriptions":[
    {"SubscriptionId":"vip_gold","NoAds":true,"CoinsMultiplier":3,"DailyBonus":{"Items":[{"ItemId":"item_undo","Count":7}]}},
    {"SubscriptionId":"vip_basic","CoinsMultiplier":1.25,
     "DailyBonus":{"Items":[{"ItemId":"item_undo","Count":3},{"ItemId":"item_coin","Count":100}]}}]}})";

// Builds the scene around a chosen set of active plans. The subscriptions, the clock and the
// service locator are global, so the constructor sets them to known values and the destructor puts
// them back for the next test.
class VipViewsTest : public RewardsFixture {
protected:
    VipViewsTest() {
        Subscriptions::Instance().Reset();
        // With no offset, local midnight is UTC midnight, and the countdown does not depend on the
        // machine's time zone.
        DateTime::SetLocalOffset(std::chrono::seconds(0));
        DateTime::SetUtcClock([this] { return now; });
        remoteConfig.Initialize(kConfig);
    }
    ~VipViewsTest() override {
        // The order matters: the service leaves the locator and the world is destroyed while the
        // clock still works. The clock is removed last because its function reads a member of this
        // fixture and must not outlive it.
        Tarrow::ServiceLocator<IVipStatus>::SetInstance(nullptr);
        world_.reset();
        Subscriptions::Instance().Reset();
        DateTime::SetUtcClock({});
        DateTime::SetLocalOffset(std::nullopt);
    }

    // The library (inventory, VIP service) starts before the game scene, as in the app.
    void Open(std::vector<std::string> activePlans) {
        // Plans are activated before the service is initialized, so it finds them at its first
        // look.
        for (const auto& plan : activePlans) Subscriptions::Instance().SetActive(plan, true);
        auto* cloud = Tarrow::Modules::DataCloud::DataCloud::CreateInstance();
        // A cloud that is already set up is kept as it is.
        if (cloud->Cloud() == nullptr) cloud->Initialize();
        Inventory& inventory = *Inventory::CreateInstance();
        inventory.Initialize(cloud, std::make_shared<Tarrow::TimeProvider>(onlineTime), &remoteConfig);
        VipStatus& service = *VipStatus::Instance();
        service.Initialize(&remoteConfig, std::make_shared<Tarrow::Modules::VipStatus::SdkSubscriptionState>(),
                           &inventory, onlineTime);
        vip = &service;
        // This pointer shares an empty owner, so it refers to the service without owning it, and
        // clearing the locator never deletes the singleton.
        Tarrow::ServiceLocator<IVipStatus>::SetInstance(std::shared_ptr<IVipStatus>(std::shared_ptr<IVipStatus>(), vip));
        Tarrow::ThreadManager::Create();
        OpenPanels();
        // The tests look at the popup directly after Open, so these frames give it time to come up
        // by itself.
        Frame(FrameTime);
        Frame(FrameTime);
    }

    Hearts::UiUtilityVip& Screen() { return *parts.Vip.Screen; }
    Hearts::UiVipDailyBonusPopup& Popup() { return *parts.Vip.Popup; }
    // The info component sits on the same object as the popup's panel, so it is looked up there.
    Hearts::UiVipDailyBonusInfo& Info() { return *Popup().Panel->Owner().GetComponent<Hearts::UiVipDailyBonusInfo>(); }
    bool PopupOpen() { return Popup().Content->ActiveSelf(); }
    bool Sign() { return parts.Vip.Button->ExclamationSign->ActiveSelf(); }
    void ShowSettings() {
        parts.Settings->Show(true);
        Settle();
    }

    // Leaves 5 h 3 min 9 s to midnight, which is the 05:03:09 the countdown test expects.
    DateTime now = DateTime::FromCivil(2026, 12, 27, 18, 56, 51, DateTimeKind::Utc);
    IVipStatus* vip = nullptr;
};

TEST_F(VipViewsTest, TheBonusPopupOpensByItselfShowsTheActivePlansAndTakeGrantsFliesAndStartsTheCountdown) {
    Open({"vip_basic"});
    ASSERT_EQ(vip->Status(), Tarrow::ModuleStatus::Ready);
    EXPECT_TRUE(PopupOpen()) << "the bonus is free at the first activation";
    EXPECT_TRUE(parts.Vip.Button->Btn->IsInteractable());
    EXPECT_TRUE(Sign());
    // vip_basic grants 3 undos and a multiplier of 1.25, shown as 25%; figures from vip_gold would
    // be 7 undos and 200%.
    EXPECT_EQ(Info().UndoCount->GetText(), "3") << "the active plan's figures, not the first configured plan's";
    EXPECT_EQ(Info().BonusCoins->GetText(), "25%");
    EXPECT_TRUE(Info().TakeBonus->Owner().ActiveSelf());
    EXPECT_FALSE(Info().TimerParent->ActiveSelf());

    // The inventory may already hold undos, so the grant is checked as a difference.
    const int undosBefore = Held("item_undo");
    Press(*Info().TakeBonus.Get());
    EXPECT_EQ(Held("item_undo"), undosBefore + 3);
    EXPECT_EQ(Held("item_coin"), 100);
    EXPECT_GT(Hearts::UiFlyingItems::Instance()->IconsInFlight(), 0) << "the undo icons fly to their anchor";
    // The items are granted within the press, but the change from button to countdown is only
    // expected after a frame.
    Frame(FrameTime);
    EXPECT_FALSE(Info().TakeBonus->Owner().ActiveSelf());
    EXPECT_TRUE(Info().TimerParent->ActiveSelf());
    EXPECT_EQ(Info().Timer->GetText(), "05:03:09") << "to the local midnight after 18:56:51";
    EXPECT_FALSE(Sign());
    // Long enough for the icons to land, after which none may be left in flight.
    Wait(3);
    EXPECT_EQ(Hearts::UiFlyingItems::Instance()->IconsInFlight(), 0);

    Press(*Popup().Close.Get());
    Wait(Popup().DisappearTime + 0.1);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Held("item_undo"), undosBefore + 3) << "closing takes nothing back";
    Press(*parts.Vip.Button->Btn.Get());
    EXPECT_TRUE(PopupOpen()) << "the VIP button opens it again";
    EXPECT_FALSE(Paused()) << "the popup keeps the table going";
}

TEST_F(VipViewsTest, WithoutAnActivePlanThePopupStaysShutAndTheScreenShowsTheInactiveLayoutUntilAPlanStarts) {
    Open({});
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(Sign());
    Screen().Show(nullptr);
    Settle();
    EXPECT_FALSE(Screen().VipActive->ActiveSelf());
    EXPECT_TRUE(Screen().VipInactive->ActiveSelf());
    EXPECT_TRUE(Paused()) << "a shown utility screen holds the table";
    // The plan starts without the screen being shown again, so the screen itself has to notice it
    // within a frame.
    Subscriptions::Instance().SetActive("vip_basic", true);
    Frame(FrameTime);
    EXPECT_TRUE(Screen().VipActive->ActiveSelf()) << "the layout follows a plan started while it is up";
    EXPECT_FALSE(Screen().VipInactive->ActiveSelf());
    BackKey();
    Settle();
    EXPECT_FALSE(Screen().IsShown) << "the back key pops it";
    EXPECT_FALSE(Paused());
}

TEST_F(VipViewsTest, TheHideActionRunsOnEveryHidingUntilTheSettingsEntryClearsIt) {
    Open({});
    // Two separate counters: runs follows the action handed to Show, hides follows the OnHide
    // event, which must fire whether or not there is an action.
    int runs = 0, hides = 0;
    Screen().OnHide.Subscribe([&] { ++hides; });
    Screen().Show([&] { ++runs; });
    Settle();
    Screen().Hide();
    Settle();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(Screen().HasHideAction()) << "kept after it ran";

    ShowSettings();
    ASSERT_TRUE(parts.Settings->RemoveAds->Owner().ActiveSelf()) << "the entry is no longer hidden";
    parts.Settings->OnStore();  // the entry waits for a coin store this scene has not got
    // The VIP screen opens only after the follow-up delay, so the wait has to cover it before the
    // slide can settle.
    Wait(Hearts::UiUtilitySettings::FollowUpDelay + 0.1);
    Settle();
    ASSERT_TRUE(Screen().IsShown) << "the settings entry opens the VIP screen";
    // The action from the earlier Show was still stored, so this entry must clear it, or hiding
    // would raise runs to 2.
    EXPECT_FALSE(Screen().HasHideAction());
    Screen().Hide();
    Settle();
    EXPECT_EQ(runs, 1) << "opened from settings, it runs none";
    EXPECT_EQ(hides, 2);
}

TEST_F(VipViewsTest, ALockedThemeOpensTheVipScreen) {
    Open({});
    ShowSettings();
    parts.Themes->Show();
    Settle();
    // No plan is active, so asking for this theme leads to the VIP screen; it must carry no hide
    // action.
    parts.Themes->OnBuyItem("item_background_red", Hearts::ThemeItemType::Backgrounds);
    Settle();
    EXPECT_TRUE(Screen().IsShown);
    EXPECT_FALSE(Screen().HasHideAction());
}

TEST_F(VipViewsTest, TheRemoveAdsButtonOpensTheVipScreenAndThePanelReturnsWithoutItOnceAdsAreGone) {
    Open({});
    auto& mrec = *StartAds().mrec;
    auto& panel = *parts.EndRound;
    // Plays on until the end-of-round panel accepts presses. Both buttons are awaited, as the test
    // uses one now and checks the other after the return.
    ASSERT_TRUE(PlayUntil([&] { return Pressable(panel.RemoveAds.Get()) && Pressable(panel.Continue.Get()); }));
    ASSERT_TRUE(mrec.visible);
    Press(*panel.RemoveAds.Get());
    Settle();
    EXPECT_FALSE(mrec.visible) << "the medium rectangle makes way";
    ASSERT_TRUE(Screen().IsShown);

    // vip_gold is the configured plan with NoAds set; vip_basic has no such entry and would not do
    // here.
    Subscriptions::Instance().SetActive("vip_gold", true);  // a plan without ads
    // Remembered so that a later rise proves the rectangle was placed anew when the panel came
    // back.
    const size_t placed = mrec.positions.size();
    // Hiding the VIP screen is what brings the end-of-round panel back; the wait covers both
    // motions.
    Screen().Hide();
    Wait(3);
    EXPECT_FALSE(panel.RemoveAds->Owner().ActiveSelf()) << "no ads left to remove";
    EXPECT_TRUE(panel.Animation->Content->ActiveSelf()) << "the panel comes in again";
    EXPECT_GT(mrec.positions.size(), placed);
    EXPECT_TRUE(mrec.visible) << "with the medium rectangle";
    EXPECT_TRUE(Pressable(panel.Continue.Get()));
}

TEST_F(VipViewsTest, WithoutAVipServiceNoRemoveAdsButtonShows) {
    Open({});
    // Emptied only after Open, which puts the service there itself.
    Tarrow::ServiceLocator<IVipStatus>::SetInstance(nullptr);  // and VIP is off in the declination
    EXPECT_FALSE(Hearts::UiEndRoundPanel::AreAdsAllowed());
    auto& panel = *parts.EndRound;
    // Waits for Continue alone, since RemoveAds is expected never to appear.
    ASSERT_TRUE(PlayUntil([&] { return Pressable(panel.Continue.Get()); }));
    EXPECT_FALSE(panel.RemoveAds->Owner().ActiveSelf());
}

// The figures and the countdown text on their own, over a settable service.
TEST(VipDailyBonusInfoTest, FiguresAndCountdownText) {
    // The functions under test are static and read the service through the locator, so no scene is
    // needed.
    auto fake = std::make_shared<Tarrow::Modules::VipStatus::VipStatusFake>();
    Tarrow::ServiceLocator<IVipStatus>::SetInstance(fake);
    struct Coins {
        float multiplier;
        int percent;
    };
    // The percentage is the part above 1 times 100, with halves going to the even number: 1.125
    // gives 12.5 and shows 12, 1.375 gives 37.5 and shows 38. These multipliers are exact as
    // floats, so the halves are true halves.
    for (const Coins c : {Coins{1.25f, 25}, Coins{1.5f, 50}, Coins{1, 0}, Coins{1.125f, 12}, Coins{1.375f, 38}}) {
        fake->Multiplier = c.multiplier;
        EXPECT_EQ(Hearts::UiVipDailyBonusInfo::GetCoinsBonus(), c.percent) << c.multiplier;
    }
    EXPECT_EQ(Hearts::UiVipDailyBonusInfo::GetDailyUndoCount(), 0) << "no items";
    // The undo entry comes second on purpose: it must be found by its id, not by its place.
    fake->SetDailyBonusItems({{"item_coin", 100}, {"item_undo", 4}});
    EXPECT_EQ(Hearts::UiVipDailyBonusInfo::GetDailyUndoCount(), 4);
    Tarrow::ServiceLocator<IVipStatus>::SetInstance(nullptr);
    EXPECT_EQ(Hearts::UiVipDailyBonusInfo::GetCoinsBonus(), 0) << "no service";

    struct Countdown {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded, so 59.9 shows 59 seconds. Whole days are dropped: 90061 is
    // 86400 plus 3661, and 3661 seconds read 01:01:01.
    for (const Countdown c : {Countdown{18189, "05:03:09"}, Countdown{0, "00:00:00"}, Countdown{59.9f, "00:00:59"},
                              Countdown{86399, "23:59:59"}, Countdown{90061, "01:01:01"}})
        EXPECT_EQ(Hearts::UiVipDailyBonusInfo::FormatTimeout(c.seconds), c.text) << c.seconds;
}

}  // namespace
