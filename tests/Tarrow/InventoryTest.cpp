// The inventory's counted and timed items, saving, cloud merge and account events.
#include <gmock/gmock.h>

#include <climits>

#include "InventoryFixture.h"
#include "Tarrow/Modules/DataCloud/CloudCacheStore.h"
#include "Tarrow/Modules/DataCloud/LocalCloud.h"
#include "Tarrow/Modules/Inventory/InventoryAdsExtension.h"
#include "Tarrow/Modules/Inventory/InventoryCoinsExtension.h"
#include "Tarrow/Modules/Inventory/InventoryExtension.h"
#include "MockInventory.h"

namespace {

using namespace Tarrow::Modules::Inventory;
using Tarrow::Modules::DataCloud::AccountStatus;
using Tarrow::Helpers::InventoryAdsExtension;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class InventoryTest : public InventoryFixture {
protected:
    using DataInfo = Tarrow::Modules::DataCloud::DataCloud::DataInfo;
    // The stored state of an earlier run: the data cloud's cache copy and the device provider's record.
    void StoreCopies(const DataInfo& cached, const std::optional<DataInfo>& device) {
        using namespace Tarrow::Modules::DataCloud;
        // The cache copy is written in every case; the device's is optional, so a test can store
        // one copy or two that disagree.
        CloudCacheStore::Save(DataCloud::CacheSaveKey, DataCloud::CachedData{{cached}, {}});
        if (!device) return;
        // The device's copy takes two writes: the encoded record under the inventory's key, and
        // the provider's own save, which lists that key.
        Tarrow::DataCacheLite::SaveString(Inventory::DataKey,
                                          Tarrow::DataCacheLite::SerializeAndEncode(*device));
        CloudCacheStore::Save(LocalCloud::CacheSaveKey, LocalCloud::CachedData{{Inventory::DataKey}});
    }
    // The items are inserted as raw text, so a test can pass damaged ones. The flag is true, so a
    // record that is read properly must not lead to a new initial grant.
    static std::string Record(const std::string& items) {
        return R"({"InitialItemsAdded":true,"Items":)" + items + R"(,"TempItems":[]})";
    }
    bool Logged(const std::string& text) {
        bool found = false;
        for (const auto& entry : log_.Take()) found |= entry.Message.find(text) != std::string::npos;
        return found;
    }
};

TEST_F(InventoryTest, ANewInstallIsEmptyAndTheFirstChangeWritesTheRecordThatARestartReads) {
    Inventory& inventory = Started();
    EXPECT_EQ(inventory.GetItemsCount("item_undo"), 0);
    EXPECT_TRUE(inventory.GetItems().empty());
    // Starting alone writes nothing; the record first appears with a change.
    EXPECT_EQ(Cloud().LoadString(Inventory::DataKey), std::nullopt);

    inventory.AddItem("item_undo", 2);
    inventory.AddTemporaryItem("item_no_ads", 60, true);
    // The expected expiry comes from the same hand-set clock the inventory uses, so the texts can
    // be compared exactly.
    const auto expiry = Tarrow::ITimeProvider::Pack(now.AddSeconds(60));
    EXPECT_EQ(Stored(), R"({"InitialItemsAdded":false,"Items":[{"ItemId":"item_undo","Count":2}],)"
                        R"("TempItems":[{"ItemId":"item_no_ads","ExpirationDate":)" +
                            std::to_string(expiry) + "}]}");
    // The shift by 62 drops the time itself and leaves the top two bits, which hold the kind.
    EXPECT_EQ(expiry >> 62, 1) << "the UTC kind in the top bits";

    Inventory& again = Restart();
    EXPECT_EQ(again.GetItemsCount("item_undo"), 2) << "every change is flushed, a kill keeps it";
    ASSERT_EQ(again.GetTemporaryItems().size(), 1u);
    // The clock did not move during the restart, so the full 60 s are left.
    EXPECT_DOUBLE_EQ(again.GetTemporaryItemExpiresIn(again.GetTemporaryItems()[0]), 60);
}

TEST_F(InventoryTest, AnUnreadableRecordIsLoggedKeptAsideAndAnEmptyOneUsed) {
    // The broken record has to be in the cloud before Started(), because it is read at start-up.
    Cloud().SaveString(Inventory::DataKey, "{\"Items\":[{\"ItemId\":");
    // Earlier entries are dropped, so that the message found below comes from the inventory's
    // start.
    log_.Take();
    Inventory& inventory = Started();
    EXPECT_TRUE(inventory.GetItems().empty());
    // The text is kept unchanged under a second key, so the next save of the inventory does not
    // destroy it.
    EXPECT_EQ(Cloud().LoadString(std::string(Inventory::DataKey) + "_corrupt"), "{\"Items\":[{\"ItemId\":");
    bool logged = false;
    for (const auto& entry : log_.Take())
        logged |= entry.Message.find("stored record does not parse") != std::string::npos;
    EXPECT_TRUE(logged);
    // The inventory remains usable after the failed read.
    inventory.AddItem("item_undo", 1);
    EXPECT_EQ(inventory.GetItemsCount("item_undo"), 1);
}

TEST_F(InventoryTest, CapacitiesClampAndReportWhatWasActuallyAdded) {
    Fetch(R"({"Capacities":[{"ItemId":"item_undo","Capacity":3}]})");
    Inventory& inventory = Started();
    EXPECT_EQ(inventory.GetItemsCapacity("item_undo"), 3);
    EXPECT_EQ(inventory.GetItemsCapacity("item_coin"), INT_MAX);
    inventory.AddItem("item_undo", 2);
    InventoryEvents events(inventory);
    // 2 + 5 would be 7, but only 1 fits below the capacity of 3, and the event reports that 1 and
    // not the 5 asked for.
    inventory.AddItem("item_undo", 5);
    EXPECT_EQ(inventory.GetItemsCount("item_undo"), 3);
    // The item is full, so nothing is added, yet the call still raises both events with a count of
    // 0.
    inventory.AddItem("item_undo", 1);
    EXPECT_THAT(events.Take(), ElementsAre("added item_undo 1", "changed", "added item_undo 0", "changed"));
    inventory.AddItem("item_undo", 0);
    EXPECT_TRUE(events.Take().empty()) << "a count of 0 is no change";
    // Even a further count of 0 reports the capacity as reached, because 3 of 3 are held.
    EXPECT_TRUE(inventory.IsReachedCapacity("item_undo", 0));
    inventory.AddItem("item_coin", 1000);
    EXPECT_EQ(inventory.GetItemsCount("item_coin"), 1000);
}

TEST_F(InventoryTest, CountsSaturateInsteadOfWrapping) {
    Inventory& inventory = Started();
    inventory.AddItem("item_coin", INT_MAX - 1);
    InventoryEvents events(inventory);
    // A plain sum would overflow the int. Only 1 fits up to INT_MAX, and the event below reports
    // that 1.
    inventory.AddItem("item_coin", 5);
    EXPECT_EQ(inventory.GetItemsCount("item_coin"), INT_MAX);
    // Both operands are now INT_MAX, the largest sum there can be, and the count still stays where
    // it is.
    inventory.AddItem("item_coin", INT_MAX);
    EXPECT_EQ(inventory.GetItemsCount("item_coin"), INT_MAX);
    EXPECT_THAT(events.Take(), ElementsAre("added item_coin 1", "changed", "added item_coin 0", "changed"));
    EXPECT_THAT(Stored(), HasSubstr(R"("Count":2147483647)"));
}

TEST_F(InventoryTest, RemovingNeedsEnoughAndKeepsAnEmptyEntry) {
    Inventory& inventory = Started();
    inventory.AddItem("item_undo", 1);
    InventoryEvents events(inventory);
    // Asking for 2 with 1 held fails as a whole: the one item is not taken and no event is raised.
    EXPECT_FALSE(inventory.RemoveItem("item_undo", 2));
    EXPECT_FALSE(inventory.RemoveItem("item_none", 1));
    EXPECT_TRUE(events.Take().empty());
    inventory.AddItem("item_undo", 1);
    events.Take();
    EXPECT_TRUE(inventory.RemoveItem("item_undo", 2));
    // Removing 0 succeeds but changes nothing, so the lines below hold only the removal of 2.
    EXPECT_TRUE(inventory.RemoveItem("item_undo", 0));
    EXPECT_THAT(events.Take(), ElementsAre("removed item_undo 2", "changed"));
    // An entry at 0 stays in the list, so code that walks GetItems() must look at the count and
    // not take presence for ownership.
    ASSERT_EQ(inventory.GetItems().size(), 1u);
    EXPECT_EQ(inventory.GetItems()[0].Count, 0);
}

TEST_F(InventoryTest, ArgumentErrorsHaveTheirTextsAndChangeNothing) {
    Inventory& inventory = Started();
    // Turns the expected exception into its text so that each case fits on one line. Any other
    // exception type passes through and fails the test.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { inventory.AddItem("", 1); }), "Item id cannot be null");
    EXPECT_EQ(message([&] { inventory.AddTemporaryItem("", 1, true); }), "Item id cannot be null");
    EXPECT_EQ(message([&] { inventory.GetItemsCount(""); }), "Item id cannot be null");
    EXPECT_EQ(message([&] { inventory.RemoveItem("", 1); }), "Item id cannot be null");
    // The queries check the id just as the changing calls do.
    EXPECT_EQ(message([&] { inventory.IsHook(""); }), "Item id cannot be null");
    EXPECT_EQ(message([&] { inventory.AddItem("item_undo", -1); }), "Argument cannot be negative");
    EXPECT_EQ(message([&] { inventory.RemoveItem("item_undo", -1); }), "Argument cannot be negative");
    EXPECT_TRUE(inventory.GetItems().empty());
    // No record was written, so the arguments are rejected before anything is saved.
    EXPECT_EQ(Cloud().LoadString(Inventory::DataKey), std::nullopt);
}

TEST_F(InventoryTest, TimedGrantsProlongOrAddAndExpireWithinAFrameWithoutARemovedEvent) {
    Inventory& inventory = Started();
    InventoryEvents events(inventory);
    inventory.AddTemporaryItem("item_no_ads", 60, false);
    // Without prolonging, a second grant makes its own entry, and both run out at the same moment.
    inventory.AddTemporaryItem("item_no_ads", 60, false);
    EXPECT_EQ(inventory.GetTemporaryItems().size(), 2u);
    inventory.AddTemporaryItem("item_no_mrecs", 60, true);
    // With prolonging, the time is added to the entry already there: 60 + 60 = 120 s, still one
    // entry.
    inventory.AddTemporaryItem("item_no_mrecs", 60, true);
    ASSERT_EQ(inventory.GetTemporaryItems().size(), 3u);
    EXPECT_DOUBLE_EQ(inventory.GetTemporaryItemExpiresIn(inventory.GetTemporaryItems()[2]), 120);
    EXPECT_EQ(events.Take().size(), 8u) << "a temp-added and a changed for each grant";
    EXPECT_TRUE(InventoryExtension::HasTemporaryItem(inventory, "item_no_ads"));

    // At 61 s both item_no_ads entries are over, while item_no_mrecs has 59 s left. Expiry raises
    // only the general change; "temp removed" is kept for explicit removals.
    Advance(61);
    EXPECT_THAT(events.Take(), ElementsAre("changed")) << "both expired entries go in one save";
    EXPECT_FALSE(InventoryExtension::HasTemporaryOrPersistentItem(inventory, "item_no_ads"));
    EXPECT_TRUE(InventoryExtension::HasTemporaryItem(inventory, "item_no_mrecs"));
    Advance(1);
    EXPECT_TRUE(events.Take().empty()) << "nothing expired, nothing saved";

    // The expired entries are gone from the list, so the remaining one has moved from index 2 to
    // index 0.
    EXPECT_TRUE(inventory.RemoveTemporaryItem(inventory.GetTemporaryItems()[0]));
    EXPECT_THAT(events.Take(), ElementsAre("temp removed item_no_mrecs", "changed"));
    // The item is built by hand with an expiry of exactly now, which matches no listed entry.
    EXPECT_FALSE(inventory.RemoveTemporaryItem(TempItem{"item_no_ads", Tarrow::ITimeProvider::Pack(now)}))
        << "an expired item is not removed";
}

TEST_F(InventoryTest, ACloudCopyMergesWithTheHigherCountAndTheLaterExpiry) {
    Inventory& inventory = Started();
    inventory.AddItem("item_undo", 3);
    inventory.AddItem("item_coin", 10);
    inventory.AddTemporaryItem("item_no_ads", 60, true);
    const auto later = Tarrow::ITimeProvider::Pack(now.AddSeconds(600));
    // This replaces the inventory's record in the cloud while the inventory still holds its own
    // state; the event raised below makes it merge the two.
    Cloud().SaveString(Inventory::DataKey,
                       R"({"InitialItemsAdded":true,"Items":[{"ItemId":"item_undo","Count":5},)"
                       R"({"ItemId":"item_coin","Count":2},{"ItemId":"item_free","Count":1}],)"
                       R"("TempItems":[{"ItemId":"item_no_ads","ExpirationDate":)" +
                           std::to_string(later) + "}]}");
    InventoryEvents events(inventory);
    // The inventory's key comes second in the list, so the whole list has to be searched for it.
    Cloud().DataUpdated.Raise({"other", Inventory::DataKey});
    EXPECT_THAT(events.Take(), ElementsAre("changed"));
    // The larger count wins for each item separately: 3 against 5 gives 5, and 10 against 2 stays
    // 10. Counts are not added up, or repeated merges would multiply them.
    EXPECT_EQ(inventory.GetItemsCount("item_undo"), 5);
    EXPECT_EQ(inventory.GetItemsCount("item_coin"), 10);
    // An item known only to the cloud's copy is taken over.
    EXPECT_EQ(inventory.GetItemsCount("item_free"), 1);
    EXPECT_FALSE(inventory.GetData().InitialItemsAdded) << "the flag is the current record's";
    EXPECT_EQ(inventory.GetTemporaryItems()[0].ExpirationDate, later);

    Cloud().AccountStatusChanged.Raise(AccountStatus::LoggedIn);
    EXPECT_THAT(events.Take(), ElementsAre("changed"));
    // Neither of these two states raises an event, unlike the log-in before them.
    Cloud().AccountStatusChanged.Raise(AccountStatus::LoggedOut);
    Cloud().AccountStatusChanged.Raise(AccountStatus::Unknown);
    EXPECT_TRUE(events.Take().empty()) << "a log-out saves without an event";
    // The stored text held true after the direct save above, so false shows that the inventory has
    // written its own record over it.
    EXPECT_THAT(Stored(), HasSubstr(R"("InitialItemsAdded":false)"));
}

TEST_F(InventoryTest, ClearingRemovesEverythingAndResetsTheInitialGrant) {
    Fetch(R"({"InitialItems":[{"ItemId":"item_undo","Count":3}]})");
    Inventory& inventory = Started();
    // Three different ids make three entries, so a clearing loop that skips entries while it
    // removes them would be noticed.
    for (int i = 0; i < 3; ++i) inventory.AddTemporaryItem("item_t" + std::to_string(i), 60, true);
    InventoryEvents events(inventory);
    inventory.ClearInventory();
    const auto lines = events.Take();
    // rfind with position 0 only matches at the start of the line, so this counts the lines that
    // begin with the words.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("temp removed", 0) == 0; }),
              3);
    // The counted items are removed before the timed ones.
    EXPECT_EQ(lines.front(), "removed item_undo 3");
    // Counted entries do not stay at 0 here as they do after RemoveItem; the list itself is
    // emptied, and the flag goes back to false.
    EXPECT_EQ(Stored(), R"({"InitialItemsAdded":false,"Items":[],"TempItems":[]})");
}

TEST_F(InventoryTest, ExtensionsMergeGrantsAndSpendCoinsOnlyWhenEnough) {
    std::vector<ItemConfig> grants;
    // The fields are id, count, seconds and ExpandTime. Entries with the same id are merged, so
    // the list does not grow past one.
    InventoryExtension::AddItems(grants, {{"item_undo", 2, 10, true}, {"item_undo", 3, 5, true}});
    InventoryExtension::AddItem(grants, ItemConfig{"item_undo", 0, 7, false});
    ASSERT_EQ(grants.size(), 1u);
    // 2 + 3 + 0 = 5: counts are summed whatever ExpandTime says.
    EXPECT_EQ(grants[0].Count, 5);
    EXPECT_EQ(grants[0].Seconds, 7) << "an incoming grant without ExpandTime replaces the seconds";
    // The merged entry keeps its own ExpandTime; the incoming false decides only how the seconds
    // are combined.
    EXPECT_TRUE(grants[0].ExpandTime);

    Inventory& inventory = Started();
    InventoryCoinsExtension::AddCoins(inventory, 30);
    // With 30 held, spending 40 is refused and takes nothing, which is why spending exactly 30
    // works on the next line.
    EXPECT_FALSE(InventoryCoinsExtension::SpendCoins(inventory, 40));
    EXPECT_TRUE(InventoryCoinsExtension::SpendCoins(inventory, 30));
    EXPECT_EQ(InventoryCoinsExtension::GetCoins(inventory), 0);
}

TEST_F(InventoryTest, TheNoAdsPassIsACountedOrAnUnexpiredTimedItem) {
    Inventory& inventory = Started();
    EXPECT_FALSE(InventoryAdsExtension::HasNoAdsItem(inventory));
    inventory.AddTemporaryItem("item_no_ads", 10, true);
    EXPECT_TRUE(InventoryAdsExtension::HasNoAdsItem(inventory));
    // The clock is moved without a frame, so the expired entry has not been cleared away and the
    // test has to compare times itself. An expiry equal to now already counts as over.
    now = now.AddSeconds(10);
    EXPECT_FALSE(InventoryAdsExtension::HasNoAdsItem(inventory)) << "expired, though still listed";
    inventory.AddItem("item_no_ads", 1);
    EXPECT_TRUE(InventoryAdsExtension::HasNoAdsItem(inventory));
}

// The mock is looser than the real inventory, so a test that uses it cannot rely on refusals or
// capacities.
TEST(MockInventoryTest, KeepsCountsAndUnixExpiriesWithoutChecks) {
    MockInventory inventory;
    inventory.AddItem("item_undo", 2);
    // The real inventory would return false here; the mock succeeds and stops at 0.
    EXPECT_TRUE(inventory.RemoveItem("item_undo", 5));
    EXPECT_EQ(inventory.GetItemsCount("item_undo"), 0);
    EXPECT_EQ(inventory.GetItemsCapacity("item_undo"), 0);
    inventory.AddTemporaryItem("item_no_ads", 100, true);
    inventory.AddTemporaryItem("item_no_ads", 100, true);
    ASSERT_EQ(inventory.GetTemporaryItems().size(), 1u);
    // No hand-set clock is installed in this test, so a tolerance of 1 s covers the time that
    // passes between the calls.
    EXPECT_NEAR(inventory.GetTemporaryItemExpiresIn(inventory.GetTemporaryItems()[0]), 200, 1);
    inventory.RemoveTemporaryItem(std::string("item_no_ads"));
    // Removing leaves the entry in the list with no time left, so index 0 can still be read.
    EXPECT_EQ(inventory.GetTemporaryItemExpiresIn(inventory.GetTemporaryItems()[0]), 0);
    EXPECT_FALSE(inventory.IsHook("item_no_ads"));
}

// A device record under the inventory's key that names another id: the pull once raised it as changed
// although the cache refused it, the inventory saved, the save synced and found it again, without end.
TEST_F(InventoryTest, ADeviceRecordNamingAnotherIdIsKeptAsideAndTheStartEnds) {
    const std::string good = Record(R"([{"ItemId":"item_coin","Count":500}])");
    // The device's copy has the higher revision, 9 against 5, so it is refused for the id it names
    // and not for being older.
    StoreCopies({Inventory::DataKey, good, 5}, DataInfo{"other", Record("[]"), 9});
    // A lost record would show up here as 20 coins instead of 500, since the initial items would
    // then be granted.
    Fetch(R"({"InitialItems":[{"ItemId":"item_coin","Count":20}]})");
    Inventory& inventory = Started();
    InventoryEvents events(inventory);
    Advance(0.1);
    // The frame and the explicit sync both return, which shows that saving and syncing do not keep
    // setting each other off.
    Cloud().Sync();
    EXPECT_EQ(inventory.GetItemsCount("item_coin"), 500);
    EXPECT_TRUE(Logged("names the id \"other\""));
    const std::string aside = Tarrow::DataCacheLite::LoadString(std::string(Inventory::DataKey) + "_refused");
    // The text was stored encoded, so it is decoded before the foreign id can be looked for.
    EXPECT_THAT(Tarrow::DataCacheLite::DecodeBase64(aside), HasSubstr(R"("Id":"other")"))
        << "the provider's text is kept as it was";
    // One more coin and a restart show that a refused device record does not block later saves.
    inventory.AddItem("item_coin", 1);
    Inventory& again = Restart();
    EXPECT_EQ(again.GetItemsCount("item_coin"), 501);
}

// A revision at the int limit left no next one: every later save was dropped by the push.
TEST_F(InventoryTest, ARevisionAtTheIntLimitIsRefusedAndLaterSavesStillLand) {
    const std::string held = Record(R"([{"ItemId":"item_coin","Count":500}])");
    // Both copies carry the limit, so neither offers a revision that could be counted up.
    StoreCopies({Inventory::DataKey, held, INT_MAX}, DataInfo{Inventory::DataKey, held, INT_MAX});
    Inventory& inventory = Started();
    EXPECT_EQ(inventory.GetItemsCount("item_coin"), 500) << "the device's copy still holds the items";
    inventory.AddItem("item_coin", 10);
    Inventory& again = Restart();
    EXPECT_EQ(again.GetItemsCount("item_coin"), 510);
    // A second round of change and restart shows that saving goes on working, not just the first
    // time: 510 + 5 = 515.
    again.AddItem("item_coin", 5);
    EXPECT_EQ(Restart().GetItemsCount("item_coin"), 515);
    // Every revision in the cache has to be within the cloud's own maximum after these saves.
    for (const auto& entry : Cloud().Cache().CloudContent)
        EXPECT_LE(entry.Revision, Tarrow::Modules::DataCloud::DataCloud::MaxRevision);
}

// One unreadable value once threw the whole record away and granted the initial items again; the
// empty record then overwrote the device's good copy.
TEST_F(InventoryTest, ABadEntryCostsThatEntryAndTheDeviceCopyFillsItIn) {
    // The device's good copy differs in both counts from the damaged one, so the results show
    // which copy each value came from.
    const std::string device = Record(R"([{"ItemId":"item_undo","Count":2},{"ItemId":"item_coin","Count":500}])");
    struct Case {
        const char* name;
        std::string items;
        int undo;  // from the damaged copy where it reads, else from the device's
    };
    // The first four cases damage only the coin's count, so undo keeps its 3. In the last one
    // Items is an object and not an array, so no entry can be read and undo comes from the device
    // as 2.
    const std::vector<Case> cases{
        {"fraction", R"([{"ItemId":"item_undo","Count":3},{"ItemId":"item_coin","Count":3.7}])", 3},
        {"text", R"([{"ItemId":"item_undo","Count":3},{"ItemId":"item_coin","Count":"500"}])", 3},
        {"huge", R"([{"ItemId":"item_undo","Count":3},{"ItemId":"item_coin","Count":1e20}])", 3},
        {"negative", R"([{"ItemId":"item_undo","Count":3},{"ItemId":"item_coin","Count":-4}])", 3},
        {"object", R"({"ItemId":"item_coin","Count":500})", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty store. The world ends first, so nothing left running from the
        // previous case writes into it afterwards.
        EndWorld();
        Prefs().DeleteAll();
        Prefs().Save();
        // The damaged copy is the newer one, revision 7 against 6, so the missing entry has to be
        // filled in from an older copy.
        StoreCopies({Inventory::DataKey, Record(c.items), 7}, DataInfo{Inventory::DataKey, device, 6});
        Inventory& inventory = Restart();
        Fetch(R"({"InitialItems":[{"ItemId":"item_coin","Count":20}]})");
        EXPECT_EQ(inventory.GetItemsCount("item_coin"), 500) << "no fresh initial grant, the device's count";
        EXPECT_EQ(inventory.GetItemsCount("item_undo"), c.undo);
        // The whole damaged record is kept, including the entries that could be read.
        EXPECT_EQ(Cloud().LoadString(std::string(Inventory::DataKey) + "_corrupt"), Record(c.items));
        Advance(0.1);
        EXPECT_EQ(Restart().GetItemsCount("item_coin"), 500) << "the merged record was saved";
    }
}

TEST_F(InventoryTest, BothCopiesUnreadableAreBothKeptAside) {
    // One text is cut off and does not parse; the other is valid JSON but an array where an object
    // is needed. Both count as unreadable.
    StoreCopies({Inventory::DataKey, "{\"Items\":{", 7}, DataInfo{Inventory::DataKey, "[1,2]", 6});
    Inventory& inventory = Started();
    EXPECT_TRUE(inventory.GetItems().empty());
    EXPECT_EQ(Cloud().LoadString(std::string(Inventory::DataKey) + "_corrupt"), "{\"Items\":{");
    // The device's copy has a key of its own, so the two texts cannot overwrite each other.
    EXPECT_EQ(Cloud().LoadString(std::string(Inventory::DataKey) + "_corrupt_device"), "[1,2]");
}

// A capacity lowered remotely below the holding once cut 500 coins to 10 at the next grant.
TEST_F(InventoryTest, AHoldingAboveALowerCapacityIsKept) {
    Inventory& inventory = Started();
    // The coins are granted while no capacity is set, which is how a holding can come to lie above
    // the limit fetched next.
    inventory.AddItem("item_coin", 500);
    Fetch(R"({"Capacities":[{"ItemId":"item_coin","Capacity":10}]})");
    InventoryEvents events(inventory);
    // The holding of 500 is already past 10, so none of the 5 fit; the event reports 0 and the
    // count is not pulled down.
    inventory.AddItem("item_coin", 5);
    EXPECT_EQ(inventory.GetItemsCount("item_coin"), 500);
    EXPECT_THAT(events.Take(), ElementsAre("added item_coin 0", "changed"));
    // 500 - 495 leaves 5, below the capacity again, so of the next 7 only 5 fit and the count
    // stops at 10.
    EXPECT_TRUE(inventory.RemoveItem("item_coin", 495));
    inventory.AddItem("item_coin", 7);
    EXPECT_EQ(inventory.GetItemsCount("item_coin"), 10) << "below it the capacity clamps as before";
}

}  // namespace
