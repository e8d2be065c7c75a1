// The inventory's remote configuration: initial items once, hooks and capacities.
#include <gmock/gmock.h>

#include "InventoryFixture.h"
#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Serialization/JsonSerializationException.h"
#include "Tarrow/Modules/Inventory/InventoryExtension.h"
#include "Tarrow/Modules/Inventory/InventoryHookFirstNotExist.h"
#include "Tarrow/Modules/Inventory/InventoryHookRandomNotExist.h"

namespace {

using namespace Tarrow::Modules::Inventory;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class InventoryConfigTest : public InventoryFixture {
protected:
    // It looks for a part of a message, so a test quotes only the words that matter to it and
    // returns at the first hit.
    bool Logged(const std::string& text) {
        for (const auto& entry : log_.Take())
            if (entry.Message.find(text) != std::string::npos) return true;
        return false;
    }
    // bg_a has no Seconds and is granted as a counted item, while bg_b is granted as a timed one
    // of 60 s. One hook therefore covers both kinds of grant.
    static constexpr const char* kFirstNotExistHook =
        R"({"Hooks":[{"ItemId":"item_hook_background_simple","Hook":"hook_first_not_exist",)"
        R"("Data":{"Items":[{"ItemId":"bg_a"},{"ItemId":"bg_b","Seconds":60}]}}]})";
};

TEST_F(InventoryConfigTest, InitialItemsAreGrantedOncePerInstallation) {
    Inventory& inventory = Started();
    // The second timed entry has ExpandTime false, which in a direct AddTemporaryItem call would
    // make a separate entry. Here it still prolongs the first: 3600 + 60 = 3660 s in one entry.
    Fetch(R"({"InitialItems":[{"ItemId":"item_undo","Count":3},{"ItemId":"item_no_ads","Seconds":3600},)"
          R"({"ItemId":"item_no_ads","Seconds":60,"ExpandTime":false}]})");
    EXPECT_EQ(inventory.GetItemsCount("item_undo"), 3);
    ASSERT_EQ(inventory.GetTemporaryItems().size(), 1u) << "timed initial items always prolong";
    EXPECT_DOUBLE_EQ(inventory.GetTemporaryItemExpiresIn(inventory.GetTemporaryItems()[0]), 3660);
    // This stored flag is what carries the fact of the grant over to the next run.
    EXPECT_THAT(Stored(), HasSubstr(R"("InitialItemsAdded":true)"));

    Inventory& again = Restart();
    // Restart() made a new remote configuration, so the same initial items have to be fetched
    // again to show that they are not granted twice.
    Fetch(R"({"InitialItems":[{"ItemId":"item_undo","Count":3}]})");
    EXPECT_EQ(again.GetItemsCount("item_undo"), 3) << "a restart grants nothing more";
}

TEST_F(InventoryConfigTest, AConfigurationFetchedBeforeStartUpAppliesAtOnce) {
    // The value is already there when Started() initializes the inventory, so start-up has to read
    // it itself and not just wait for a later fetch.
    Fetch(R"({"InitialItems":[{"ItemId":"item_undo","Count":2}]})");
    EXPECT_EQ(Started().GetItemsCount("item_undo"), 2);
}

TEST_F(InventoryConfigTest, ABadInitialItemIsSkippedAndTheOthersStillGranted) {
    Inventory& inventory = Started();
    // Two entries are bad in different ways, a negative count and an empty id, and both stand
    // before the good one. Stopping at the first error would lose the coins and the capacity.
    Fetch(R"({"InitialItems":[{"ItemId":"item_undo","Count":-1},{"ItemId":"","Count":1},)"
          R"({"ItemId":"item_coin","Count":5}],"Capacities":[{"ItemId":"item_undo","Capacity":4}]})");
    EXPECT_EQ(inventory.GetItemsCount("item_coin"), 5);
    EXPECT_EQ(inventory.GetItemsCapacity("item_undo"), 4) << "the later steps still run";
    // The flag is set even though entries were skipped.
    EXPECT_TRUE(inventory.GetData().InitialItemsAdded);
    EXPECT_TRUE(Logged("initial item \"item_undo\" skipped (Argument cannot be negative)"));
}

TEST_F(InventoryConfigTest, AMalformedValueIsLoggedAndThePreviousConfigurationKept) {
    Inventory& inventory = Started();
    Fetch(R"({"Capacities":[{"ItemId":"item_undo","Capacity":2}]})");
    // The broken text is passed as the value of its key. Put through Fetch() it would break the
    // JSON around it as well, and the inventory's own parsing would not be what is tested.
    remoteConfig->Initialize(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{
        {"InventoryConfig", "{\"Capacities\": [ broken"}});
    EXPECT_EQ(inventory.GetItemsCapacity("item_undo"), 2);
    EXPECT_TRUE(Logged("\"InventoryConfig\" is malformed, the previous configuration stays"));
}

TEST_F(InventoryConfigTest, AFirstNotExistHookGrantsTheFirstItemNotOwnedAndNeverStoresTheHookedId) {
    Inventory& inventory = Started();
    EXPECT_FALSE(inventory.IsHook("item_hook_background_simple"));
    Fetch(kFirstNotExistHook);
    EXPECT_TRUE(inventory.IsHook("item_hook_background_simple"));
    // The cast checks that the hook's name in the configuration selected this handler class.
    EXPECT_NE(dynamic_cast<InventoryHookFirstNotExist*>(inventory.GetHookHandler("item_hook_background_simple")),
              nullptr);

    InventoryEvents events(inventory);
    // A count of -5 for a plain id throws, but the hook takes over before the count is checked and
    // grants its own item.
    inventory.AddItem("item_hook_background_simple", -5);
    EXPECT_EQ(inventory.GetItemsCount("bg_a"), 1) << "a hooked id never reaches the count check";
    // bg_a is owned by now, so bg_b is next. Its own 60 s are used, not the 1 s of this call.
    inventory.AddTemporaryItem("item_hook_background_simple", 1, true);
    EXPECT_TRUE(InventoryExtension::HasTemporaryItem(inventory, "bg_b"));
    inventory.AddItem("item_hook_background_simple", 1);
    // Seven lines from three calls: the first two give an added line, a change from the inner
    // grant and a change from the hooked call, which makes 3 + 3, and the last gives a single
    // change.
    EXPECT_THAT(events.Take(), ElementsAre("added bg_a 1", "changed", "changed", "temp added bg_b 60", "changed",
                                           "changed", "changed"))
        << "with both owned the hook grants nothing, and still saves and announces";
    EXPECT_EQ(inventory.GetItemsCount("item_hook_background_simple"), 0);
    EXPECT_THAT(Stored(), ::testing::Not(HasSubstr("item_hook_background_simple")));
}

TEST_F(InventoryConfigTest, RandomHooksPickAnItemNotOwnedAndUnknownHooksAreNotInstalled) {
    Inventory& inventory = Started();
    Fetch(R"({"Hooks":[{"ItemId":"item_r","Hook":"hook_random_not_exist","Data":{"Items":[{"ItemId":"a"},)"
          R"({"ItemId":"b"},{"ItemId":"c"}]}},{"ItemId":"item_x","Hook":"hook_nobody_has"}]})");
    EXPECT_TRUE(Logged("No hook handler for hook_nobody_has"));
    // Three grants for three candidates: the hook can fill them all only if it never picks an
    // owned one.
    for (int i = 0; i < 3; ++i) inventory.AddItem("item_r", 1);
    EXPECT_EQ(inventory.GetItemsCount("a") + inventory.GetItemsCount("b") + inventory.GetItemsCount("c"), 3);
    // With a sum of 3, a product of 1 leaves only 1, 1, 1; a repeated pick such as 2, 1, 0 would
    // give 0.
    EXPECT_EQ(inventory.GetItemsCount("a") * inventory.GetItemsCount("b") * inventory.GetItemsCount("c"), 1)
        << "each pick was one not owned yet";
    inventory.AddItem("item_x", 2);
    EXPECT_EQ(inventory.GetItemsCount("item_x"), 2) << "an id without an installed hook is stored";
}

TEST_F(InventoryConfigTest, HooksThatGrantEachOtherStopAtTheDepthLimit) {
    Inventory& inventory = Started();
    // Each hook's only item is the other hook's id, and neither is ever stored, so neither becomes
    // owned and nothing but the depth limit ends the chain.
    Fetch(R"({"Hooks":[{"ItemId":"loop_a","Hook":"hook_first_not_exist","Data":{"Items":[{"ItemId":"loop_b"}]}},)"
          R"({"ItemId":"loop_b","Hook":"hook_first_not_exist","Data":{"Items":[{"ItemId":"loop_a"}]}}]})");
    inventory.AddItem("loop_a", 1);
    // The text stops at "loop_" so that the test does not depend on which of the two ids reaches
    // the limit.
    EXPECT_TRUE(Logged("hooks call each other deeper than 8 at loop_"));
    EXPECT_EQ(inventory.GetItemsCount("loop_a") + inventory.GetItemsCount("loop_b"), 0);
}

TEST_F(InventoryConfigTest, EachApplicationReplacesHooksAndCapacitiesAndDuplicatesAreSkipped) {
    Inventory& inventory = Started();
    // Of two capacities for one id the first counts, so the 9 has no effect.
    Fetch(R"({"Capacities":[{"ItemId":"item_undo","Capacity":1},{"ItemId":"item_undo","Capacity":9}]})");
    EXPECT_EQ(inventory.GetItemsCapacity("item_undo"), 1);
    EXPECT_TRUE(Logged("second capacity for \"item_undo\" ignored"));
    Fetch(kFirstNotExistHook);
    // INT_MAX is the answer for an id without a capacity.
    EXPECT_EQ(inventory.GetItemsCapacity("item_undo"), INT_MAX) << "a capacity absent from the next application";
    EXPECT_TRUE(inventory.IsHook("item_hook_background_simple"));
    // An empty configuration is still applied, and that takes the installed hooks away.
    Fetch("{}");
    EXPECT_FALSE(inventory.IsHook("item_hook_background_simple"));
}

TEST(HookConfigConverterTest, DataIsKeptAsCompactTextAndWrittenBackAsText) {
    const auto& serializer = Tarrow::DataCacheLite::Plain();
    // Data arrives as a nested object with loose spacing and is held as text, leaving its meaning
    // to the hook that reads it.
    const auto config = serializer.Deserialize<HookConfig>(
        R"({"ItemId":"item_h","Hook":"hook_first_not_exist","Data":{ "Items" : [ {"ItemId":"a"} ] }})");
    EXPECT_EQ(config.ItemId, "item_h");
    EXPECT_EQ(config.Hook, "hook_first_not_exist");
    EXPECT_EQ(config.Data, R"({"Items":[{"ItemId":"a"}]})");
    // Writing does not mirror reading: the nested object comes back as a quoted string with its
    // inner quotes escaped.
    EXPECT_EQ(serializer.Serialize(config),
              R"({"ItemId":"item_h","Hook":"hook_first_not_exist","Data":"{\"Items\":[{\"ItemId\":\"a\"}]}"})");
    // Absent Data is written as the text of an empty object, not as null or a missing field.
    EXPECT_EQ(serializer.Serialize(HookConfig{"i", "h", std::nullopt}), R"({"ItemId":"i","Hook":"h","Data":"{}"})");
    EXPECT_THROW(serializer.Deserialize<HookConfig>(R"({"ItemId":3})"), Tarrow::JsonSerializationException);
}

}  // namespace
