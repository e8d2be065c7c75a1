// Awards for a rewarded video and a game start over the real inventory.
#include <gmock/gmock.h>

#include "StoreFixture.h"
#include "MockDataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "RemoteConfigSystemFake.h"
#include "TimeProviderMock.h"
#include "game/items/VirtualGoodsGiver.h"

namespace {

using Hearts::VirtualGoodsGiver;
using Tarrow::Modules::Inventory::Inventory;

// The ItemAdded subscription notes each addition as id and count, so a test can tell a top-up of 2
// from a grant of 3 that ends at the same total.
class VirtualGoodsGiverTest : public StoreFixture {
protected:
    VirtualGoodsGiverTest() {
        VirtualGoodsGiver::ResetCacheForTests();
        inventory = Inventory::CreateInstance();
        inventory->Initialize(&cloud, time, &remoteConfig);
        inventory->ItemAdded().Subscribe([this](const std::string& id, int count) {
            added.push_back(id + " " + std::to_string(count));
        });
    }
    ~VirtualGoodsGiverTest() override {
        // Ends the world while the subscriber's target and the objects handed to the inventory
        // still exist; as members they go before the base class does.
        EndWorld();
        VirtualGoodsGiver::ResetCacheForTests();
    }
    const std::vector<Hearts::AwardItemConfig>& Awards(const std::string& json) {
        remoteConfig.Initialize(R"({"StoreRewardedVideo":)" + json + "}");
        // The parsed awards are cached, so after new JSON the cache has to be dropped or the
        // earlier list would come back.
        VirtualGoodsGiver::ResetCacheForTests();
        return VirtualGoodsGiver::Config(&remoteConfig)->GameStart;
    }
    // Matches a whole message and takes the entries out of the log, so each call sees only what
    // was logged since the call before.
    bool Logged(const std::string& text) {
        for (const auto& entry : log_.Take())
            if (entry.Message == text) return true;
        return false;
    }

    Tarrow::Modules::DataCloud::MockDataCloud cloud;
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
    std::shared_ptr<Tarrow::TimeProviderMock> time = std::make_shared<Tarrow::TimeProviderMock>();
    Inventory* inventory = nullptr;
    std::vector<std::string> added;
};

TEST_F(VirtualGoodsGiverTest, AReplenishingAwardTopsUpAndLeavesAFullCountAlone) {
    const auto& awards = Awards(R"({"GameStart":[{"ItemId":"item_undo","Count":3,"Replenish":true}]})");
    // With a target of 3, holding 1 adds 2, holding 3 adds nothing, and holding 5 is not cut back
    // to 3.
    for (int held : {1, 3, 5}) {
        inventory->ClearInventory();
        inventory->AddItem("item_undo", held);
        // The setup's own AddItem is noted as well, so the list is emptied just before the award.
        added.clear();
        VirtualGoodsGiver::AwardForType(&awards);
        EXPECT_EQ(inventory->GetItemsCount("item_undo"), std::max(held, 3)) << held;
        EXPECT_EQ(added, held == 1 ? std::vector<std::string>{"item_undo 2"} : std::vector<std::string>{}) << held;
    }
}

TEST_F(VirtualGoodsGiverTest, PlainAwardsAddAndTimedOnesProlong) {
    // The first entry has no Count and grants 1, so two awards give 2. The second is timed.
    const auto& awards = Awards(R"({"GameStart":[{"ItemId":"item_undo"},{"ItemId":"item_no_ads","Seconds":86400}]})");
    VirtualGoodsGiver::AwardForType(&awards);
    VirtualGoodsGiver::AwardForType(&awards);
    EXPECT_EQ(inventory->GetItemsCount("item_undo"), 2);
    ASSERT_EQ(inventory->GetTemporaryItems().size(), 1u);
    // The second award extends the running entry and does not open another: twice 86400 seconds.
    // Exact equality needs a clock that stands still between the awards.
    EXPECT_DOUBLE_EQ(inventory->GetTemporaryItemExpiresIn(inventory->GetTemporaryItems()[0]), 2 * 86400.0);
}

TEST_F(VirtualGoodsGiverTest, WithoutAConfigurationBothAwardsLogAndGrantNothing) {
    // Drops the setup's log entries, so a match can only come from the awards below.
    log_.Take();
    VirtualGoodsGiver::AwardGameStart();
    EXPECT_TRUE(Logged("VirtualGoodsGiver: No award list defined!"));
    VirtualGoodsGiver::AwardRewardedVideo();
    EXPECT_TRUE(Logged("User awarded for Rewarded video"));
    EXPECT_TRUE(inventory->GetItems().empty());
    EXPECT_EQ(VirtualGoodsGiver::Config(&remoteConfig), std::nullopt) << "nothing cached, read again next time";
}


// One negative count once threw out of the list and the undo charges after it were never granted.
TEST_F(VirtualGoodsGiverTest, ABadEntryIsLoggedAndSkippedAndTheRestGranted) {
    // Two bad entries, a negative count and an empty id, stand before the good ones, so stopping
    // at the first failure would grant nothing.
    const auto& awards = Awards(R"({"GameStart":[{"ItemId":"item_coin","Count":-5},{"ItemId":"","Count":1},)"
                                R"({"ItemId":"item_undo","Count":3,"Replenish":true},{"ItemId":"item_coin","Count":7}]})");
    EXPECT_NO_THROW(VirtualGoodsGiver::AwardForType(&awards));
    EXPECT_EQ(inventory->GetItemsCount("item_undo"), 3);
    // 7 and not 2: the entry of -5 is skipped, not subtracted.
    EXPECT_EQ(inventory->GetItemsCount("item_coin"), 7);
    EXPECT_TRUE(Logged("VirtualGoodsGiver: award \"item_coin\" skipped: empty id or negative count -5"));
}

}  // namespace
