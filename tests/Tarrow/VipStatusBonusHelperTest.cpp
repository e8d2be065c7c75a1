// The coin bonus of the active VIP subscriptions.
#include <gtest/gtest.h>

#include <climits>

#include "Tarrow/Modules/VipStatus/VipStatusBonusHelper.h"
#include "VipStatusFake.h"

namespace {

using namespace Tarrow::Modules::VipStatus;
using Tarrow::Modules::Inventory::Item;
using Tarrow::Modules::Inventory::ItemConfig;

TEST(VipStatusBonusHelperTest, CoinsAreMultipliedWithHalvesToEvenOnlyWhileReady) {
    VipStatusFake vip;
    vip.Multiplier = 1.5f;
    struct Case {
        int count;
        int expected;
    };
    // At 1.5 the exact results are 15, 1.5, 4.5, 7.5 and 0. Ties go to the even neighbour, so 1
    // gives 2 and 5 gives 8, but 3 gives 4 where rounding half up would give 5.
    for (const Case c : {Case{10, 15}, Case{1, 2}, Case{3, 4}, Case{5, 8}, Case{0, 0}}) {
        EXPECT_EQ(VipStatusBonusHelper::ModifyWithVipBonus(ItemConfig{"item_coin", c.count}, &vip).Count, c.expected)
            << c.count;
        // The bonus is the rounded total less the original count: for 3 coins it is 4 - 3 = 1.
        EXPECT_EQ(VipStatusBonusHelper::GetVipBonusCount(&vip, Item{"item_coin", c.count}), c.expected - c.count);
    }
    EXPECT_EQ(VipStatusBonusHelper::ModifyWithVipBonus(&vip, Item{"item_undo", 10}).Count, 10) << "coins only";
    // With no service there is no bonus, and the count passes through unchanged.
    EXPECT_EQ(VipStatusBonusHelper::ModifyWithVipBonus(Item{"item_coin", 10}, nullptr).Count, 10);
    // The multiplier is still 1.5 here, so the 0 comes from the status alone.
    vip.SetStatus(Tarrow::ModuleStatus::Initializing);
    EXPECT_EQ(VipStatusBonusHelper::GetVipBonusCount(&vip, ItemConfig{"item_coin", 10}), 0);
    vip.SetStatus(Tarrow::ModuleStatus::Ready);
    vip.Multiplier = 3.0f;
    // 3,000,000,000 does not fit an int, so the result stops at 2,147,483,647.
    EXPECT_EQ(VipStatusBonusHelper::ModifyWithVipBonus(Item{"item_coin", 1000000000}, &vip).Count, INT_MAX)
        << "held at the largest count";
}

TEST(VipStatusFakeTest, IsReadyAndAnswersWhatWasSet) {
    VipStatusFake vip;
    // Tests that never set a status rely on this default.
    EXPECT_EQ(vip.Status(), Tarrow::ModuleStatus::Ready);
    vip.SetSubscriptions({"vip_a"});
    vip.SetDailyBonusStatus(VipDailyBonusStatus::Available);
    EXPECT_EQ(vip.GetActiveSubscriptions(), std::vector<std::string>{"vip_a"});
    EXPECT_EQ(vip.GetVipDailyBonusStatus(), VipDailyBonusStatus::Available);
    EXPECT_EQ(vip.GetDailyBonusTimeout(), 0);
}

}  // namespace
