// Theme kinds and prices of theme items, and the hook that grants a background not held yet.
#include <gmock/gmock.h>

#include "StoreFixture.h"
#include "MockDataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigDefaults.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Modules/Store/Store.h"
#include "Tarrow/Modules/Store/StoreModule.h"
#include "TimeProviderMock.h"
#include "game/record/GameData.h"
#include "game/items/InventoryHelper.h"
#include "game/items/InventoryHookAnyBackground.h"
#include "game/items/StoreHelper.h"

namespace {

using namespace Hearts;
using Tarrow::Modules::Inventory::Inventory;
using Tarrow::Modules::Store::StoreModule;

const std::string kAssetPath = std::string(HEARTS_ASSETS_DIR) + "/config/GameConfig.json";

// No remote configuration is loaded here, so each test supplies its own prices or hooks and can
// also check the answers given before there are any.
class ThemeItemLookupTest : public StoreFixture {
protected:
    ThemeItemLookupTest() {
        StoreHelper::ResetCacheForTests();
        // Registered before any test loads a configuration that names hook_any_background.
        InventoryHookAnyBackground::Register();
        GameData& data = World().CreateObject("GameData").AddComponent<GameData>();
        // Theme kinds are looked up in the lists of this configuration, while prices come from the
        // remote one; the two are independent sources.
        data.Config = GameConfig::Load(kAssetPath);
        inventory = Inventory::CreateInstance();
        inventory->Initialize(&cloud, std::make_shared<Tarrow::TimeProviderMock>(), &remoteConfig);
        store = StoreModule::CreateInstance();
        store->Initialize(inventory, &remoteConfig);
        // This shared_ptr has no owner behind it and only points to the module, so the reset to
        // null in the destructor deletes nothing.
        Tarrow::Modules::Store::Store::SetInstance(
            std::shared_ptr<Tarrow::Modules::Store::IStore>(std::shared_ptr<Tarrow::Modules::Store::IStore>(), store));
    }
    ~ThemeItemLookupTest() override {
        Tarrow::Modules::Store::Store::SetInstance(nullptr);
        // Called here because cloud and remoteConfig are destroyed before the base destructor
        // runs, and the inventory was given their addresses.
        EndWorld();
        StoreHelper::ResetCacheForTests();
    }

    Tarrow::Modules::DataCloud::MockDataCloud cloud;
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
    Inventory* inventory = nullptr;
    StoreModule* store = nullptr;
};

// Kinds are asked for before the remote configuration exists, which shows that they do not depend
// on prices. An item outside the theme lists has no kind.
TEST_F(ThemeItemLookupTest, KindsComeFromTheThemeListsAndPricesFromTheRegularList) {
    EXPECT_EQ(StoreHelper::GetThemeItemType("item_background_blue"), ThemeItemType::Backgrounds);
    EXPECT_EQ(StoreHelper::GetThemeItemType("item_cardback_red"), ThemeItemType::CardBacks);
    EXPECT_EQ(StoreHelper::GetThemeItemType("item_cardface_white"), ThemeItemType::CardFaces);
    EXPECT_EQ(StoreHelper::GetThemeItemType("item_undo"), std::nullopt);

    // This early question must not leave a cached "no list" behind, since the same lookups have to
    // find the list loaded just below.
    EXPECT_EQ(StoreHelper::GetPriceList(StoreHelper::RegularPriceList), nullptr) << "no configuration yet";
    EXPECT_FALSE(StoreHelper::IsForVipOnly(StoreHelper::RegularPriceList, "item_background_blue"));
    remoteConfig.Initialize(R"({"StoreConfig":{"PriceLists":[{"PriceListId":"price_list_regular","Items":[)"
                            R"({"ItemId":"item_background_green","Count":1,"Price":0},)"
                            R"({"ItemId":"item_background_blue","Count":1,"Price":50}]}]}})");
    // Only a listed price above zero makes an item VIP-only: green at 0 is not, blue at 50 is, and
    // red without an entry is not.
    EXPECT_FALSE(StoreHelper::IsForVipOnly(StoreHelper::RegularPriceList, "item_background_green"));
    EXPECT_TRUE(StoreHelper::IsForVipOnly(StoreHelper::RegularPriceList, "item_background_blue"));
    EXPECT_FALSE(StoreHelper::IsForVipOnly(StoreHelper::RegularPriceList, "item_background_red")) << "not listed";
    // No coins are held yet, so 0 against 50 is refused.
    EXPECT_FALSE(StoreHelper::IsEnoughCoins(StoreHelper::RegularPriceList, "item_background_blue"));
    // Exactly the price: 50 coins for 50 must be enough, so the comparison includes equality.
    inventory->AddItem("item_coin", 50);
    EXPECT_TRUE(StoreHelper::IsEnoughCoins(StoreHelper::RegularPriceList, "item_background_blue"));
    // An item without a price entry can't be bought however many coins are held; here 50 are held
    // and the answer is still false.
    EXPECT_FALSE(StoreHelper::IsEnoughCoins(StoreHelper::RegularPriceList, "item_background_red"));
}

TEST_F(ThemeItemLookupTest, TheBackgroundHookGrantsEachBackgroundNotHeldInConfigurationOrder) {
    // The three entries differ in their Data: an empty object is enough for the background hook,
    // the first-not-exist hook brings its own item list, and the last entry has no Data at all.
    remoteConfig.Initialize(R"({"InventoryConfig":{"Hooks":[)"
                            R"({"ItemId":"item_hook_background_simple","Hook":"hook_any_background","Data":{}},)"
                            R"({"ItemId":"item_hook_first","Hook":"hook_first_not_exist",)"
                            R"("Data":{"Items":[{"ItemId":"item_cardback_red"}]}},)"
                            R"({"ItemId":"item_hook_nodata","Hook":"hook_any_background"}]}})");
    inventory->AddItem("item_background_green", 1);
    // This only asks what the hook would grant. Green is held, so the next background in
    // configuration order is blue; nothing is added by asking, as the count of 0 further down
    // confirms.
    const auto next = InventoryHelper::GetItemFromHook("item_hook_background_simple");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->ItemId, "item_background_blue");
    EXPECT_EQ(InventoryHelper::GetItemFromHook("item_hook_first")->ItemId, "item_cardback_red");
    EXPECT_EQ(InventoryHelper::GetItemFromHook("item_undo"), std::nullopt);

    // Adding a hook item runs its hook.
    inventory->AddItem("item_hook_nodata", 1);
    EXPECT_EQ(inventory->GetItemsCount("item_background_blue"), 0) << "a hook without Data grants nothing";
    // Each add grants the next background not held. Counts of exactly 1 after four adds show that
    // no add repeats a background.
    for (int i = 0; i < 4; ++i) inventory->AddItem("item_hook_background_simple", 1);
    for (const char* id : {"item_background_blue", "item_background_red", "item_background_wood"})
        EXPECT_EQ(inventory->GetItemsCount(id), 1) << id;
    EXPECT_EQ(InventoryHelper::GetItemFromHook("item_hook_background_simple"), std::nullopt) << "all held";
}

TEST_F(ThemeItemLookupTest, TheBackgroundHookGrantsATimedBackgroundWhenItsDataSaysSo) {
    // With Seconds in the Data, the hook grants a temporary item lasting 3600 seconds and not a
    // permanent one.
    remoteConfig.Initialize(R"({"InventoryConfig":{"Hooks":[{"ItemId":"item_hook_background_simple",)"
                            R"("Hook":"hook_any_background","Data":{"Seconds":3600}}]}})");
    inventory->AddItem("item_hook_background_simple", 1);
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(inventory->GetTemporaryItems().size(), 1u);
    // No background is held in this test, so the choice starts at the first configured one, green.
    EXPECT_EQ(inventory->GetTemporaryItems()[0].ItemId, "item_background_green");
}

// Compares two shipped assets: the game configuration names the theme items, and the remote
// defaults grant and price them. A theme item added to the first without a zero price in the
// second fails here.
TEST_F(ThemeItemLookupTest, TheShippedDefaultsGrantEachKindsDefaultAndOfferEveryThemeItemFree) {
    auto shipped = Tarrow::Modules::RemoteConfigSystem::RemoteConfigDefaults::Load(
        std::string(HEARTS_ASSETS_DIR) + "/remote-config/defaults.json");
    remoteConfig.Initialize(shipped->Defaults);
    const auto& items = GameData::Instance()->Config.Items;
    // Loading the defaults must grant each of these exactly once; without them a new player would
    // hold no usable theme of that kind.
    for (const auto& id : {items.DefaultBackgroundItem, items.DefaultCardBackItem, items.DefaultCardFaceItem})
        EXPECT_EQ(inventory->GetItemsCount(id), 1) << id;
    EXPECT_GT(inventory->GetItemsCount("item_undo"), 0);
    EXPECT_TRUE(inventory->IsHook("item_hook_background_simple"));

    // Counts the items checked, because empty lists would let the loops pass without testing
    // anything.
    size_t themeItems = 0;
    const auto offeredFree = [&](const std::string& id) {
        ++themeItems;
        // A missing entry fails as well as a price above zero: free has to be stated in the price
        // list.
        const auto* entry = StoreHelper::GetItemPrice(StoreHelper::RegularPriceList, id);
        EXPECT_TRUE(entry && entry->Price == 0) << id;
    };
    for (const auto& item : items.Backgrounds) offeredFree(item.ItemId);
    for (const auto& item : items.cardBacks) offeredFree(item.ItemId);
    for (const auto& item : items.EventCardBacks) offeredFree(item.ItemId);
    for (const auto& item : items.CardFaces) offeredFree(item.ItemId);
    EXPECT_GT(themeItems, 0u);
}

}  // namespace
