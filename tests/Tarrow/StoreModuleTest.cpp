// The coin store over the real inventory.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "InventoryFixture.h"
#include "Tarrow/Modules/Inventory/InventoryCoinsExtension.h"
#include "Tarrow/Modules/Store/StoreModule.h"

namespace {

using Tarrow::ModuleStatus;
using Tarrow::Modules::Inventory::InventoryCoinsExtension;
using Tarrow::Modules::Store::PriceEntry;
using Tarrow::Modules::Store::StoreModule;
using ::testing::ElementsAre;

// Store creates the module and connects it to the fixture's remote configuration through a plain
// pointer, so the fixture keeps ownership. A store is tied to the inventory it was given; after
// Restart a test has to work with the new inventory.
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
    // The fields are item, count and price: five undo charges for 40 coins. From 100 coins two
    // purchases leave 60 and then 20, so the third is refused with ten charges owned.
    const PriceEntry undo{"item_undo", 5, 40};
    EXPECT_TRUE(store.Purchase(undo));
    EXPECT_THAT(events.Take(), ElementsAre("removed item_coin 40", "added item_undo 5", "changed"));
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(inventory), 60);
    EXPECT_TRUE(store.Purchase(undo));
    // Empties the record of the second purchase, so that the later check for no events covers the
    // refused purchases alone.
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
    // The 50 coins would cover this price, so only the negative count can be the reason for the
    // failure. It has to be found before the coins are taken, or the balance below would be 40.
    EXPECT_THROW(store.Purchase(PriceEntry{"item_undo", -1, 10}), std::invalid_argument);
    EXPECT_THROW(store.Purchase(PriceEntry{"item_undo", 1, -10}), std::invalid_argument);
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(inventory), 50) << "nothing was spent";
}

TEST_F(StoreModuleTest, PriceListsComeFromEachFetchAndAMissingValueIsAnEmptyReadyStore) {
    Inventory& inventory = Started();
    StoreModule& store = Store(inventory);
    EXPECT_EQ(store.Status(), ModuleStatus::Initializing);
    EXPECT_TRUE(store.PriceLists().empty());
    // Each Initialize call plays one finished fetch. The first has no StoreConfig, which still
    // makes the store Ready; the second fills the lists although the store is Ready already.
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

// Reverses the usual order: the fetch is over before the store exists, so the store has to pick up
// that state itself instead of waiting for a notification that has already passed.
TEST_F(StoreModuleTest, WithTheFetchDoneTheStoreIsReadyRightAfterInitialize) {
    remoteConfig->Initialize(R"({"Other":1})");
    Inventory& inventory = Started();
    EXPECT_EQ(Store(inventory).Status(), ModuleStatus::Ready);
}

// One saved change: a kill right after the first write can neither keep the coins spent without the
// item nor the item unpaid.
TEST_F(StoreModuleTest, APurchaseIsOneSavedChange) {
    Inventory& inventory = Started();
    StoreModule& store = Store(inventory);
    InventoryCoinsExtension::AddCoins(inventory, 100);
    // Reads the revision of the inventory's record in the cloud cache, or -1 while there is no
    // such record.
    const auto revision = [&] {
        for (const auto& entry : Cloud().Cache().CloudContent)
            if (entry.Id == Inventory::DataKey) return entry.Revision;
        return -1;
    };
    const int before = revision();
    ASSERT_TRUE(store.Purchase(PriceEntry{"item_undo", 5, 40}));
    // Saving the payment and the item separately would raise the revision by two and leave a gap
    // between the writes.
    EXPECT_EQ(revision(), before + 1) << "the record was written once";
    Inventory& again = Restart();
    EXPECT_EQ(again.GetItemsCount("item_coin"), 60);
    EXPECT_EQ(again.GetItemsCount("item_undo"), 5);
}

// A child process buys and uses undo charges without pause and is killed with SIGKILL after a random
// number of its changes; each round goes on from what the last one left on disk.
TEST_F(StoreModuleTest, AKillAtAnyMomentLeavesNoCoinsSpentWithoutTheItem) {
    // A million coins at 40 each pay for 25,000 purchases, while the parent waits for at most 25 *
    // 40 = 1,000 reported changes.
    constexpr int kCoins = 1'000'000;
    constexpr int kPrice = 40;
    InventoryCoinsExtension::AddCoins(Started(), kCoins);
    // The fixed seed repeats the same numbers of awaited changes in every run; the exact instant
    // of the kill still depends on scheduling.
    std::mt19937 random(36);
    for (int round = 0; round < 25; ++round) {
        // The world and the preference store are dropped before the fork, so that child and parent
        // each load their state from disk afterwards and not from copied memory.
        EndWorld();
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            Inventory& inventory = Restart();
            StoreModule& store = Store(inventory);
            // The child must never leave this loop normally, or it would go on running the
            // parent's test code. It ends by the signal or through _exit.
            for (int step = 0;; ++step) {
                // Two purchases come before each use, so a charge is always there to exchange.
                if (step % 3 == 2)
                    inventory.Exchange("item_undo", 1, "item_undo_used", 1);
                else
                    store.Purchase(PriceEntry{"item_undo", 1, kPrice});
                // One byte follows each finished change, which lets the parent count them.
                if (::write(progress[1], "x", 1) != 1) ::_exit(1);
            }
        }
        ::close(progress[1]);
        const int changes = std::uniform_int_distribution<int>(1, 40)(random);
        char byte;
        // The parent has closed its own writing end, so if the child dies early the read returns 0
        // and the test fails instead of blocking.
        for (int i = 0; i < changes; ++i) ASSERT_EQ(::read(progress[0], &byte, 1), 1);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(progress[0]);
        // Confirms that the signal ended the child and not its own _exit after a failed write.
        ASSERT_TRUE(WIFSIGNALED(status));
        Inventory& inventory = Restart();
        const int coins = inventory.GetItemsCount("item_coin");
        // Used charges count as bought, because the exchange turns one item into one other. Three
        // purchases with one use give 999,880 + 40 * (2 + 1) = 1,000,000.
        const int bought = inventory.GetItemsCount("item_undo") + inventory.GetItemsCount("item_undo_used");
        EXPECT_EQ(coins + kPrice * bought, kCoins) << "round " << round << ": " << coins << " coins, " << bought;
        // At least one byte was read and step 0 is a purchase, so at least 40 coins must be gone
        // on disk.
        EXPECT_LT(coins, kCoins) << "the child got to buy";
    }
}

}  // namespace
