// The VIP service over the real keyed store, the subscription stand-in, a hand-set clock and the real
// inventory on a mock data cloud.
#include <gmock/gmock.h>

#include "StoreFixture.h"
#include "MockDataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "FakeOnlineTime.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Modules/VipStatus/SdkSubscriptionState.h"
#include "Tarrow/Modules/VipStatus/VipStatus.h"
#include "TimeProviderMock.h"
#include "platform/sdk/Subscriptions.h"

namespace {

using Platform::Sdk::Subscriptions;
using Tarrow::DateTime;
using Tarrow::DateTimeKind;
using Tarrow::Modules::Inventory::Inventory;
using Tarrow::Modules::VipStatus::VipDailyBonusStatus;
using Tarrow::Modules::VipStatus::VipStatus;
using Tarrow::Modules::VipStatus::VipStatusPrefs;

// The plans differ in their flags and multipliers, so a test can tell which one a perk came from.
// Both give the same bonus item, which makes the merging of counts visible.
constexpr const char* kTwoPlans = R"({"VipConfig":{"Subscriptions":[
    {"SubscriptionId":"vip_a","NoAds":true,"CoinsMultiplier":1.5,"DailyBonus":{"Items":[{"ItemId":"item_undo","Count":2}]}},
    {"SubscriptionId":"vip_b","DoubleExp":true,"CoinsMultiplier":2,"DailyBonus":{"Items":[{"ItemId":"item_undo","Count":3}]}}]}})";

class VipStatusTest : public StoreFixture {
protected:
    VipStatusTest() {
        Subscriptions::Instance().Reset();
        // The clock reads the member at each call, so assigning to now moves time for the service
        // at once. It holds a pointer to this fixture, so the destructor has to replace it.
        DateTime::SetUtcClock([this] { return now; });
    }
    ~VipStatusTest() override {
        // The world ends first, while the clock and the members of this fixture still exist.
        EndWorld();
        Subscriptions::Instance().Reset();
        DateTime::SetUtcClock({});
        DateTime::SetLocalOffset(std::nullopt);
    }

    // A new run: the world, the inventory and the service started again from what was saved.
    VipStatus& Started(const char* config = kTwoPlans) {
        // This assignment destroys the configuration of an earlier run, which the services hold by
        // plain pointer. Restarted therefore has to end the old world before it comes here.
        remoteConfig = std::make_unique<Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake>();
        remoteConfig->Initialize(config);
        inventory = Inventory::CreateInstance();
        inventory->Initialize(&cloud, std::make_shared<Tarrow::TimeProviderMock>(), remoteConfig.get());
        VipStatus& vip = *VipStatus::Instance();
        vip.Initialize(remoteConfig.get(), std::make_shared<Tarrow::Modules::VipStatus::SdkSubscriptionState>(),
                       inventory, onlineTime);
        return vip;
    }
    // The process dies: what was not flushed is lost.
    VipStatus& Restarted(const char* config = kTwoPlans) {
        // The order matters: the old world ends, the store is reopened from what was flushed, a
        // new world starts, and only then are the services built on it.
        EndWorld();
        StoreFixture::Restart();
        StartWorld();
        return Started(config);
    }
    // `hour`:`minute` local time on 27 December, at the fixed local offset.
    void SetLocal(int hour, int minute) {
        // Builds the wanted local time as if it were UTC, then takes the offset away. At +2 hours,
        // 23:50 becomes 21:50 UTC on the 27th; at -5 hours it becomes 04:50 UTC on the 28th. The
        // local offset must be set before this is called.
        now = DateTime::FromCivil(2026, 12, 27, hour, minute, 0, DateTimeKind::Utc)
                  .AddSeconds(-static_cast<double>(DateTime::LocalOffset().count()));
    }

    DateTime now = DateTime::FromCivil(2026, 12, 27, 12, 0, 0, DateTimeKind::Utc);
    std::shared_ptr<Tarrow::Modules::OnlineTime::FakeOnlineTime> onlineTime =
        std::make_shared<Tarrow::Modules::OnlineTime::FakeOnlineTime>();
    std::unique_ptr<Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake> remoteConfig;
    Tarrow::Modules::DataCloud::MockDataCloud cloud;
    Inventory* inventory = nullptr;
};

TEST_F(VipStatusTest, PerksFollowTheActivePlans) {
    VipStatus& vip = Started();
    EXPECT_FALSE(vip.IsNoAds());
    EXPECT_FLOAT_EQ(vip.CoinsMultiplier(), 1);
    EXPECT_TRUE(vip.GetActiveSubscriptions().empty());
    EXPECT_TRUE(vip.GetDailyBonusItems().empty());
    EXPECT_EQ(vip.GetVipDailyBonusStatus(), VipDailyBonusStatus::Unavailable);
    // The configured plans are listed whether or not they are active.
    EXPECT_EQ(vip.GetSubscriptions(), (std::vector<std::string>{"vip_a", "vip_b"}));

    // The service is not initialised again: its answers follow the subscription state as it
    // changes.
    Subscriptions::Instance().SetActive("vip_b", true);
    EXPECT_FALSE(vip.IsNoAds());
    EXPECT_TRUE(vip.IsDoubleExp());
    Subscriptions::Instance().SetActive("vip_a", true);
    EXPECT_TRUE(vip.IsNoAds());
    // Multipliers of several active plans are multiplied: 1.5 * 2 = 3, where adding them would
    // give 3.5.
    EXPECT_FLOAT_EQ(vip.CoinsMultiplier(), 3);
    const auto bonus = vip.GetDailyBonusItems();
    // Both plans give item_undo, so their counts are merged into one entry of 2 + 3 = 5.
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].ItemId, "item_undo");
    EXPECT_EQ(bonus[0].Count, 5);
}

TEST_F(VipStatusTest, AMissingConfigurationGivesNoPerks) {
    // The plan is active but nothing configures it, so it brings no perks.
    Subscriptions::Instance().SetActive("vip_a", true);
    VipStatus& vip = Started("{}");
    EXPECT_TRUE(vip.GetSubscriptions().empty());
    EXPECT_FALSE(vip.IsNoAds());
    EXPECT_FLOAT_EQ(vip.CoinsMultiplier(), 1);
    EXPECT_EQ(vip.GetVipDailyBonusStatus(), VipDailyBonusStatus::Unavailable);
}

TEST_F(VipStatusTest, TheBonusIsCollectedOncePerLocalDayInEitherTimeZone) {
    // With one offset on each side of UTC, local midnight falls at 22:00 UTC on the 27th and at
    // 05:00 UTC on the 28th. A day counted in UTC would fail in both passes.
    for (int offsetHours : {2, -5}) {
        SCOPED_TRACE(offsetHours);
        DateTime::SetLocalOffset(std::chrono::hours(offsetHours));
        Subscriptions::Instance().Reset();
        Subscriptions::Instance().SetActive("vip_a", true);
        SetLocal(23, 50);
        // Forgets the collection of the previous pass. The removal has to be saved, because
        // Restarted drops whatever was not flushed.
        Tarrow::DataCache::RemoveData(VipStatusPrefs::PlayerPrefsKey);
        Tarrow::DataCache::Storage().Save();
        VipStatus& vip = Restarted();
        // Starts from an empty inventory, so the count of 2 below can only be the grant of this
        // pass.
        inventory->ClearInventory();

        ASSERT_EQ(vip.GetVipDailyBonusStatus(), VipDailyBonusStatus::Available);
        vip.CollectDailyBonus();
        EXPECT_EQ(inventory->GetItemsCount("item_undo"), 2);
        EXPECT_EQ(vip.GetVipDailyBonusStatus(), VipDailyBonusStatus::CollectedToday);
        // From 23:50 to local midnight is ten minutes, or 600 seconds.
        EXPECT_NEAR(vip.GetDailyBonusTimeout(), 600, 1);
        vip.CollectDailyBonus();
        EXPECT_EQ(inventory->GetItemsCount("item_undo"), 2) << "once a day";

        // This reaches 23:59:59 local time, the last second of the day on which the bonus was
        // collected.
        now = now.AddSeconds(599);
        EXPECT_EQ(vip.GetVipDailyBonusStatus(), VipDailyBonusStatus::CollectedToday);
        now = now.AddSeconds(1);  // local midnight
        EXPECT_EQ(vip.GetVipDailyBonusStatus(), VipDailyBonusStatus::Available);
        EXPECT_EQ(vip.GetDailyBonusTimeout(), 0);
    }
}

TEST_F(VipStatusTest, TheCollectionIsStoredAsInvariantTextAndSurvivesACrash) {
    Subscriptions::Instance().SetActive("vip_a", true);
    VipStatus& vip = Started();
    vip.CollectDailyBonus();
    // The text holds the clock's UTC time, month first and without a zone mark. A change of format
    // would make records already saved unreadable.
    EXPECT_EQ(vip.Prefs()->GetData().DailyBonusCollectedDateTime, "12/27/2026 12:00:00");
    const auto keys = Tarrow::DataCache::GetIdsList();
    ASSERT_TRUE(keys);
    // The record's key must also be entered in the cache's own list of ids.
    EXPECT_THAT(keys->Ids, ::testing::Contains(VipStatusPrefs::PlayerPrefsKey));

    Subscriptions::Instance().SetActive("vip_a", true);
    now = now.AddSeconds(3600);
    // Nothing in this test saves the store, so the record can only survive if CollectDailyBonus
    // flushed it.
    VipStatus& again = Restarted();
    EXPECT_EQ(again.GetVipDailyBonusStatus(), VipDailyBonusStatus::CollectedToday);
}

// A grant that fails after the collection was stored cannot be collected again by restarting.
TEST_F(VipStatusTest, TheCollectionIsFlushedBeforeTheGrants) {
    Subscriptions::Instance().SetActive("vip_bad", true);
    // The negative count is what makes the grant throw.
    const char* config = R"({"VipConfig":{"Subscriptions":[{"SubscriptionId":"vip_bad",
        "DailyBonus":{"Items":[{"ItemId":"item_undo","Count":-1}]}}]}})";
    VipStatus& vip = Started(config);
    // The exception leaves CollectDailyBonus after the day has been marked as collected; the mark
    // is not rolled back.
    EXPECT_THROW(vip.CollectDailyBonus(), std::invalid_argument);
    Subscriptions::Instance().SetActive("vip_bad", true);
    // If the record were written after the grants, the throw would have skipped it and this would
    // be Available.
    EXPECT_EQ(Restarted(config).GetVipDailyBonusStatus(), VipDailyBonusStatus::CollectedToday);
}

TEST_F(VipStatusTest, StoredCollectionTexts) {
    struct Case {
        std::string stored;
        // Empty where the text must be refused.
        std::optional<DateTime> read;
    };
    // The refused texts are a month 13, a 30 February, an hour 24, a day and hour without leading
    // zeros, and an ISO 8601 form. None of them may be bent into a nearby valid date.
    const Case cases[] = {
        // Month first whatever the device's culture: 3 December, not 12 March.
        {"12/03/2026 08:05:09", DateTime::FromCivil(2026, 12, 3, 8, 5, 9, DateTimeKind::Utc)},
        {"03/12/2026 08:05:09", DateTime::FromCivil(2026, 3, 12, 8, 5, 9, DateTimeKind::Utc)},
        {"13/03/2026 08:05:09", std::nullopt},
        {"02/30/2026 08:05:09", std::nullopt},
        {"12/03/2026 24:00:00", std::nullopt},
        {"12/3/2026 8:05:09", std::nullopt},
        {"2026-12-03T08:05:09Z", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(VipStatusPrefs::ParseInvariant(c.stored), c.read);
        // An accepted text must come back unchanged when formatted, so reading and writing agree
        // on one form.
        if (c.read) {
            EXPECT_EQ(VipStatusPrefs::FormatInvariant(*c.read), c.stored);
        }
    }
}

TEST_F(VipStatusTest, AnUnreadableRecordCountsAsNeverCollected) {
    // The two texts fail at different layers: the first cannot be decoded at all, while the second
    // decodes but does not parse.
    for (const char* raw : {"not base64 !", "bm90IGpzb24="}) {  // the second: "not json"
        SCOPED_TRACE(raw);
        Prefs().SetString(VipStatusPrefs::PlayerPrefsKey, raw);
        // Saved at once, or the restart would lose the broken record and the test would pass for
        // want of any record.
        Prefs().Save();
        Subscriptions::Instance().SetActive("vip_a", true);
        VipStatus& vip = Restarted();
        EXPECT_EQ(vip.GetVipDailyBonusStatus(), VipDailyBonusStatus::Available);
    }
    // Here the encoding and the JSON are both good, and only the date text is refused by the
    // parser.
    Prefs().SetString(VipStatusPrefs::PlayerPrefsKey,
                      Tarrow::DataCache::EncodeBase64(R"({"DailyBonusCollectedDateTime":"yesterday"})"));
    Prefs().Save();
    Subscriptions::Instance().SetActive("vip_a", true);
    EXPECT_EQ(Restarted().GetVipDailyBonusStatus(), VipDailyBonusStatus::Available);
}

TEST_F(VipStatusTest, TheFirstOfReadyAndFailureMakesTheServiceReadyOnce) {
    for (bool failFirst : {true, false}) {
        SCOPED_TRACE(failFirst);
        Subscriptions::Instance().Reset();
        // Holding back the signal keeps the service in Initializing, which leaves time to
        // subscribe before it becomes ready.
        Subscriptions::Instance().Hold();
        VipStatus& vip = Restarted();
        int raised = 0;
        vip.OnVipStatusReady().Subscribe([&] { ++raised; });
        EXPECT_EQ(vip.Status(), Tarrow::ModuleStatus::Initializing);
        // A failure ends the waiting just as success does, so an unreachable store cannot leave
        // the service initialising for good.
        if (failFirst) Subscriptions::Instance().Fail("store unreachable");
        else Subscriptions::Instance().BecomeReady();
        EXPECT_EQ(vip.Status(), Tarrow::ModuleStatus::Ready);
        Subscriptions::Instance().Hold();  // the other signal still comes
        if (failFirst) Subscriptions::Instance().BecomeReady();
        else Subscriptions::Instance().Fail("late");
        // Both signals have arrived by now, but only the first may raise the event.
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(VipStatusTest, GrantNoticesOfConfiguredActivePlansAreAnnounced) {
    VipStatus& vip = Started();
    std::vector<std::string> granted;
    vip.OnVipGranted().Subscribe([&](const std::string& id) { granted.push_back(id); });
    // No configured plan has this id, so its notice must not reach the subscriber.
    Subscriptions::Instance().Grant("vip_unknown");
    Subscriptions::Instance().Grant("vip_b");
    EXPECT_EQ(granted, std::vector<std::string>{"vip_b"});
}

TEST_F(VipStatusTest, InitializeRefusesMissingServices) {
    auto input = std::make_shared<Tarrow::Modules::VipStatus::SdkSubscriptionState>();
    // The service is initialised properly first, so each refusal below comes from the one argument
    // that is null.
    VipStatus& vip = Started();
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
    // Returns the text of the refusal. A call that does not throw yields "no error", which then
    // fails the comparison, and an exception of another type escapes and fails the test.
    const auto message = [&](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { vip.Initialize(nullptr, input, inventory, onlineTime); }),
              "[VIPStatus] remoteConfig is null");
    EXPECT_EQ(message([&] { vip.Initialize(&remote, input, nullptr, onlineTime); }), "[VIPStatus] inventory is null");
    EXPECT_EQ(message([&] { vip.Initialize(&remote, nullptr, inventory, onlineTime); }),
              "[VIPStatus] subscriptionState is null");
}


// A remote multiplier of 1e30 once cast to int undefined and showed "-2147483648%".
TEST_F(VipStatusTest, AMultiplierOutOfRangeIsRefusedWhenTheConfigurationIsRead) {
    Subscriptions::Instance().SetActive("vip_a", true);
    // Values lie on both sides of the range: 1e30 and 100.5 are too large, 0.5 and -3 too small.
    // The upper limit itself, 100, is accepted further down.
    for (const std::string value : {"1e30", "0.5", "-3", "100.5"}) {
        SCOPED_TRACE(value);
        const std::string config = R"({"VipConfig":{"Subscriptions":[{"SubscriptionId":"vip_a","CoinsMultiplier":)" +
                                   value + "}]}}";
        // Drops the lines of the previous pass, which would otherwise satisfy the search below.
        log_.Take();
        VipStatus& vip = Restarted(config.c_str());
        // A refused multiplier counts as 1, the value that changes nothing, and is not clamped to
        // the nearest limit.
        EXPECT_FLOAT_EQ(vip.CoinsMultiplier(), 1);
        bool logged = false;
        for (const auto& entry : log_.Take()) logged |= entry.Message.find("out of range") != std::string::npos;
        EXPECT_TRUE(logged);
    }
    // Both values pass the check on reading, yet with both plans active the product would be
    // 10,000, so the result needs a limit of its own.
    VipStatus& vip = Restarted(R"({"VipConfig":{"Subscriptions":[{"SubscriptionId":"vip_a","CoinsMultiplier":100},)"
                               R"({"SubscriptionId":"vip_b","CoinsMultiplier":100}]}})");
    Subscriptions::Instance().SetActive("vip_b", true);
    EXPECT_FLOAT_EQ(vip.CoinsMultiplier(), 100) << "each factor in range, their product capped";
}

// Three million plan ids once cost 15 s and 540 MB at every start.
TEST_F(VipStatusTest, ASubscriptionFileAboveItsCapIsRefusedUnread) {
    const std::string folder = root_.Path();
    Platform::Files::CreateDirectories(folder + "/sdk");
    // The file is valid JSON and ends with vip_a, so only its size can be the reason for refusing
    // it. Each repeated entry adds 11 characters until the text has passed the cap.
    std::string plans = R"({"ActivePlans":[)";
    while (plans.size() <= Subscriptions::kMaxFileBytes) plans += R"("vip_plan",)";
    ASSERT_TRUE(Platform::Files::WriteText(folder + "/" + Subscriptions::kFileName, plans + R"("vip_a"]})"));
    log_.Take();
    // Setting the folder makes the subscriptions read their file from it.
    Subscriptions::Instance().SetDataFolder(folder);
    EXPECT_FALSE(Subscriptions::Instance().IsActive("vip_a"));
    bool logged = false;
    for (const auto& entry : log_.Take()) logged |= entry.Message.find("larger than") != std::string::npos;
    EXPECT_TRUE(logged);
    // Overwrites the same file with a small one; setting the folder again, even to the same path,
    // reads it afresh.
    ASSERT_TRUE(Platform::Files::WriteText(folder + "/" + Subscriptions::kFileName, R"({"ActivePlans":["vip_a"]})"));
    Subscriptions::Instance().SetDataFolder(folder);
    EXPECT_TRUE(Subscriptions::Instance().IsActive("vip_a")) << "a file within the cap reads as before";
}

}  // namespace
