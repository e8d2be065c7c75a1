// The coin store over the real inventory.
#include <gmock/gmock.h>

#include "InventoryFixture.h"
#include "Tarrow/Modules/Inventory/InventoryCoinsExtension.h"
#include "Tarrow/Modules/Store/StoreModule.h"

namespace {

using Tarrow::ModuleStatus;
using Tarrow::Modules::Inventory::InventoryCoinsExtension;
using Tarrow::Modules::Store::PriceEntry;
using Tarrow::Modules::Store::StoreModule;
using ::testing::ElementsAre;

class StoreModuleTest : public InventoryFixture {
protected:
    StoreModule& Store(Inventory& inventory) {
        StoreModule& store = *StoreModule::CreateInstance();
        store.Initialize(&inventory, remoteConfig.get());
        return store;
    }
};

TEST_F(StoreModuleTest, BuyingSpendsCoinsFirstAndOnlyWhenEnough) {
    Inventory& inventory = Started();
    StoreModule& store = Store(inventory);
    InventoryCoinsExtension::AddCoins(inventory, 100);
    InventoryEvents events(inventory);
    const PriceEntry undo{"item_undo", 5, 40};
    EXPECT_TRUE(store.Purchase(undo));
    EXPECT_THAT(events.Take(), ElementsAre("removed item_coin 40", "changed", "added item_undo 5", "changed"));
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(inventory), 60);
    EXPECT_TRUE(store.Purchase(undo));
    events.Take();
    EXPECT_FALSE(store.Purchase(undo)) << "20 coins left";
    EXPECT_FALSE(store.Purchase(PriceEntry{"", 1, 0}));
    EXPECT_TRUE(events.Take().empty());
    EXPECT_EQ(inventory.GetItemsCount("item_undo"), 10);
}

TEST_F(StoreModuleTest, AFreeEntryNeedsNoCoinsAndANegativeOneFailsBeforeSpending) {
    Inventory& inventory = Started();
    StoreModule& store = Store(inventory);
    EXPECT_TRUE(store.Purchase(PriceEntry{"bg_free", 1, 0}));
    EXPECT_EQ(inventory.GetItemsCount("bg_free"), 1);
    InventoryCoinsExtension::AddCoins(inventory, 50);
    EXPECT_THROW(store.Purchase(PriceEntry{"item_undo", -1, 10}), std::invalid_argument);
    EXPECT_THROW(store.Purchase(PriceEntry{"item_undo", 1, -10}), std::invalid_argument);
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(inventory), 50) << "nothing was spent";
}

TEST_F(StoreModuleTest, PriceListsComeFromEachFetchAndAMissingValueIsAnEmptyReadyStore) {
    Inventory& inventory = Started();
    StoreModule& store = Store(inventory);
    EXPECT_EQ(store.Status(), ModuleStatus::Initializing);
    EXPECT_TRUE(store.PriceLists().empty());
    remoteConfig->Initialize(R"({"Other":1})");
    EXPECT_EQ(store.Status(), ModuleStatus::Ready);
    EXPECT_TRUE(store.PriceLists().empty());
    EXPECT_TRUE(store.Assortments().empty());
    remoteConfig->Initialize(R"({"StoreConfig":{"PriceLists":[{"PriceListId":"price_list_regular",)"
                             R"("Items":[{"ItemId":"bg_a","Count":1,"Price":5}]}],)"
                             R"("Assortments":[{"AssortmentId":"main","Subscriptions":["vip_1"]}]}})");
    ASSERT_EQ(store.PriceLists().size(), 1u);
    EXPECT_EQ(store.PriceLists()[0].Items[0].Price, 5);
    ASSERT_EQ(store.Assortments().size(), 1u);
    EXPECT_THAT(store.Assortments()[0].Subscriptions, ElementsAre("vip_1"));
}

TEST_F(StoreModuleTest, WithTheFetchDoneTheStoreIsReadyRightAfterInitialize) {
    remoteConfig->Initialize(R"({"Other":1})");
    Inventory& inventory = Started();
    EXPECT_EQ(Store(inventory).Status(), ModuleStatus::Ready);
}

}  // namespace
