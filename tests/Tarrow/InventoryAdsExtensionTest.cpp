// The no-ads items over the real inventory: each grant adds one at most, each removal takes the counted
// amount, holding one item leaves the other kinds alone, the timed pass lasts an hour and is extended
// rather than doubled, and only the four exact ids count as no-ads items.
#include <gmock/gmock.h>

#include <string>

#include "InventoryFixture.h"
#include "Tarrow/Modules/Inventory/InventoryAdsExtension.h"

namespace {

using Tarrow::Helpers::InventoryAdsExtension;
using Tarrow::Modules::Inventory::IInventory;
using ::testing::ElementsAre;

// The fixture is used unchanged; the name only groups these tests and gives each a fresh inventory
// of its own.
class InventoryAdsExtensionTest : public InventoryFixture {};

// One kind of no-ads item with its id and the functions that grant and remove it. Plain function
// pointers suffice, since the functions get the inventory as an argument.
struct NoAdsKind {
    const char* id;
    void (*add)(IInventory&);
    void (*remove)(IInventory&);
};

// A kind's index here is also its index in the result of Held(), so a new kind has to go into both
// at the same place.
const NoAdsKind Kinds[] = {
    {"item_no_ads", InventoryAdsExtension::AddNoAdsItem, InventoryAdsExtension::RemoveNoAdsItem},
    {"item_no_footers", InventoryAdsExtension::AddNoFootersItem, InventoryAdsExtension::RemoveNoFootersItem},
    {"item_no_mrecs", InventoryAdsExtension::AddNoMrecsItem, InventoryAdsExtension::RemoveNoMrecsItem},
    {"item_no_interstitials", InventoryAdsExtension::AddNoInterstitialsItem,
     InventoryAdsExtension::RemoveNoInterstitialsItem},
};

// Which of the four tests answer true, in the order of Kinds.
std::vector<bool> Held(const IInventory& inventory) {
    return {InventoryAdsExtension::HasNoAdsItem(inventory),
            InventoryAdsExtension::HasNoFootersItem(inventory),
            InventoryAdsExtension::HasNoMrecsItem(inventory),
            InventoryAdsExtension::HasNoInterstitialsItem(inventory)};
}

TEST_F(InventoryAdsExtensionTest, EachItemIsGrantedOnceRemovedWhollyAndTestedAlone) {
    Inventory& inventory = Started();
    // It stays subscribed as long as the inventory lives.
    InventoryEvents events(inventory);
    // All kinds run on one inventory, so each pass must leave its own kind at 0, or the next pass
    // would find two flags set.
    for (size_t kind = 0; kind < std::size(Kinds); ++kind) {
        const NoAdsKind& k = Kinds[kind];
        SCOPED_TRACE(k.id);
        k.add(inventory);
        k.add(inventory);
        EXPECT_EQ(inventory.GetItemsCount(k.id), 1) << "added twice is 1";
        std::vector<bool> expected(std::size(Kinds), false);
        expected[kind] = true;
        EXPECT_EQ(Held(inventory), expected);

        // AddItem is not bound by the one-at-most rule: the count goes from 1 to 3, and the
        // removal below has to take all 3.
        inventory.AddItem(k.id, 2);
        k.remove(inventory);
        EXPECT_EQ(inventory.GetItemsCount(k.id), 0);
        EXPECT_EQ(Held(inventory), std::vector<bool>(std::size(Kinds), false));
        // The second grant at the top has no line here, so a grant of an item already held raises
        // nothing.
        EXPECT_THAT(events.Take(), ElementsAre("added " + std::string(k.id) + " 1", "changed",
                                               "added " + std::string(k.id) + " 2", "changed",
                                               "removed " + std::string(k.id) + " 3", "changed"));
        k.remove(inventory);
        EXPECT_TRUE(events.Take().empty()) << "nothing to remove";
    }
}

TEST_F(InventoryAdsExtensionTest, TheTimedPassLastsAnHourAndIsExtendedNotDoubled) {
    Inventory& inventory = Started();
    InventoryAdsExtension::AddTemporaryNoAdsItem(inventory);
    // One second of the pass is left, so the next grant finds a live entry and moves its end from
    // 3600 s to 7200 s.
    Advance(3599);
    EXPECT_TRUE(InventoryAdsExtension::HasNoAdsItem(inventory));
    InventoryAdsExtension::AddTemporaryNoAdsItem(inventory);
    ASSERT_EQ(inventory.GetTemporaryItems().size(), 1u);
    Advance(3600);
    EXPECT_TRUE(InventoryAdsExtension::HasNoAdsItem(inventory))
        << "1 s before two hours from the first grant";
    // The clock now stands at 3599 + 3600 + 2 = 7201 s, just past the prolonged end.
    Advance(2);
    EXPECT_FALSE(InventoryAdsExtension::HasNoAdsItem(inventory));
}

TEST_F(InventoryAdsExtensionTest, CountedAndTimedPassesAreRemovedApart) {
    Inventory& inventory = Started();
    InventoryAdsExtension::AddTemporaryNoAdsItem(inventory);
    InventoryAdsExtension::AddNoAdsItem(inventory);
    InventoryAdsExtension::RemoveNoAdsItem(inventory);
    EXPECT_TRUE(InventoryAdsExtension::HasNoAdsItem(inventory)) << "the timed entry stays";

    InventoryAdsExtension::AddNoAdsItem(inventory);
    // The recorder is created only now, so the grants above do not show up in its lines.
    InventoryEvents events(inventory);
    InventoryAdsExtension::RemoveTemporaryNoAdsItem(inventory);
    EXPECT_THAT(events.Take(), ElementsAre("temp removed item_no_ads", "changed"));
    EXPECT_TRUE(inventory.GetTemporaryItems().empty());
    EXPECT_EQ(inventory.GetItemsCount("item_no_ads"), 1) << "the counted one stays";
    // With no timed entry left, the second removal raises no event and causes no failure.
    InventoryAdsExtension::RemoveTemporaryNoAdsItem(inventory);
    EXPECT_TRUE(events.Take().empty());
}

TEST(InventoryAdsIdsTest, OnlyTheFourExactIdsAreNoAdsItems) {
    for (const NoAdsKind& kind : Kinds)
        EXPECT_TRUE(InventoryAdsExtension::IsAnyNoAdsItem(kind.id)) << kind.id;
    // The near misses vary case, surrounding spaces and length, so a prefix match, trimming or a
    // comparison without case would be caught.
    for (const char* id : {"ITEM_NO_ADS", "Item_no_ads", "item_no_ads ", "item_no_ads2", "item_no_adsx",
                           " item_no_ads", "item_no_footer", "", "item_undo"})
        EXPECT_FALSE(InventoryAdsExtension::IsAnyNoAdsItem(id)) << '"' << id << '"';
}

}  // namespace
