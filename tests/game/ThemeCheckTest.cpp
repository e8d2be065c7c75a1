// Which theme items the player may use, and the repair of stored choices after a load and after an
// inventory change, over the real inventory and coin store.
#include <gmock/gmock.h>

#include <algorithm>

#include "StoreFixture.h"
#include "MockDataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "RemoteConfigSystemFake.h"
#include "SkinEvents.h"
#include "Tarrow/Modules/Store/Store.h"
#include "Tarrow/Modules/Store/StoreModule.h"
#include "TimeProviderMock.h"
#include "game/record/GameData.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/items/StoreHelper.h"

namespace {

using namespace Hearts;
using Tarrow::Modules::Inventory::Inventory;
using Tarrow::Modules::Store::StoreModule;

const std::string kAssetPath = std::string(HEARTS_ASSETS_DIR) + "/config/GameConfig.json";

// One owned item of each theme kind gives the repair something to fall back on, and a single
// priced card back separates the player types. Services start as not ready, so no repair runs
// until a test allows it.
class ThemeCheckTest : public StoreFixture {
protected:
    ThemeCheckTest() {
        // StoreHelper keeps its lookup between calls, so it is cleared at both ends; otherwise one
        // test's prices could answer in another.
        StoreHelper::ResetCacheForTests();
        World().CreateObject("GameEventsDispatcher").AddComponent<GameEventsDispatcher>();
        events = &World().CreateObject("SkinEvents").AddComponent<SkinEvents>();
        inventory = Inventory::CreateInstance();
        inventory->Initialize(&cloud, std::make_shared<Tarrow::TimeProviderMock>(), &remoteConfig);
        store = StoreModule::CreateInstance();
        store->Initialize(inventory, &remoteConfig);
        // The aliasing constructor with an empty owner gives a shared_ptr that points to the
        // module without owning it, so releasing it deletes nothing.
        Tarrow::Modules::Store::Store::SetInstance(
            std::shared_ptr<Tarrow::Modules::Store::IStore>(std::shared_ptr<Tarrow::Modules::Store::IStore>(), store));
        // The red card back costs coins: VIP-only.
        remoteConfig.Initialize(R"({"StoreConfig":{"PriceLists":[{"PriceListId":"price_list_regular","Items":[)"
                                R"({"ItemId":"item_cardback_blue","Count":1,"Price":0},)"
                                R"({"ItemId":"item_cardback_red","Count":1,"Price":5}]}]}})");
        for (const char* id : {"item_background_green", "item_cardback_blue", "item_cardface_standard"})
            inventory->AddItem(id, 1);
    }
    ~ThemeCheckTest() override {
        // The global pointer does not own the module, so it is cleared first and cannot dangle if
        // the module goes with the world.
        Tarrow::Modules::Store::Store::SetInstance(nullptr);
        // The world has to end here and not in the base destructor: by then cloud and
        // remoteConfig, whose addresses the inventory was given, would already be destroyed.
        EndWorld();
        StoreHelper::ResetCacheForTests();
    }

    GameData& MakeGameData() {
        GameData& data = World().CreateObject("GameData").AddComponent<GameData>();
        data.Config = GameConfig::Load(kAssetPath);
        // Both callbacks read the fixture's fields when called, so a test can change the player
        // type or the readiness after the data is made.
        data.PlayerTypeSource = [this] { return playerType; };
        data.ServicesReady = [this] { return servicesReady; };
        return data;
    }
    // A record stored with these choices, then read as a start would.
    GameData& Loaded(const std::string& background, const std::string& cardBack, const std::string& cardFace) {
        GameData& writer = MakeGameData();
        writer.CreateDefaultState();
        writer.State->BackgroundItem = background;
        writer.State->CardBackItem = cardBack;
        writer.State->CardFaceItem = cardFace;
        writer.SaveState();
        // The writer is gone before the second GameData exists, so the choices can only come from
        // storage.
        World().Destroy(writer.Owner());
        Frame();
        // Drops what the writer announced; what the caller takes next comes from the load alone.
        events->Take();
        GameData& data = MakeGameData();
        data.InitializeState();
        return data;
    }

    Tarrow::Modules::DataCloud::MockDataCloud cloud;
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
    Inventory* inventory = nullptr;
    StoreModule* store = nullptr;
    SkinEvents* events = nullptr;
    PlayerType playerType = PlayerType::Free;
    bool servicesReady = false;
};

TEST_F(ThemeCheckTest, UsabilityGoesByConfigurationPriceOwnershipAndPlayerType) {
    GameData& data = MakeGameData();
    data.InitializeState();  // merges the card-back lists
    struct Case {
        std::string id;
        PlayerType type;
        bool held, usable;
    };
    // The red card back costs 5 coins: a free player needs to hold it, while Premium and VIP
    // players may use it without holding it. Neither holding an id nor being VIP helps when the id
    // is not a configured card back.
    const Case cases[] = {
        {"item_cardback_red", PlayerType::Free, false, false},   {"item_cardback_red", PlayerType::Free, true, true},
        {"item_cardback_red", PlayerType::Premium, false, true}, {"item_cardback_red", PlayerType::Vip, false, true},
        {"item_cardback_green", PlayerType::Free, false, true},  // not priced: free for all
        {"item_background_wood", PlayerType::Vip, false, false}, // configured, but not a card back
        {"item_unknown", PlayerType::Vip, true, false},          {"", PlayerType::Vip, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " " + std::to_string(static_cast<int>(c.type)) + (c.held ? " held" : ""));
        playerType = c.type;
        if (c.held) inventory->AddItem(c.id.empty() ? "item_none" : c.id, 1);
        EXPECT_EQ(data.DoesCardBackExist(c.id), c.usable);
        // Undoes the grant; otherwise the later cases for the red card back would pass by
        // ownership and not by player type.
        if (c.held && !c.id.empty()) inventory->RemoveItem(c.id, 1);
    }
}

TEST_F(ThemeCheckTest, ALoadReannouncesAtOnceAndRepairsOnceTheServicesAreReady) {
    // The player is free and does not hold the red card back, and the card face is no usable item,
    // so two of the three choices need a repair while the background is fine.
    GameData& data = Loaded("item_background_green", "item_cardback_red", "item_cardface_gone");
    // All three are announced on load, even the two that will be replaced, because the repair has
    // to wait.
    EXPECT_EQ(events->Take(), (std::vector<std::string>{"background", "card back", "card face"}));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(*data.State->CardBackItem, "item_cardback_red") << "waits for the services";
    EXPECT_TRUE(events->Take().empty());

    // The repair is polled per frame, so one frame after the services become ready is enough.
    servicesReady = true;
    Frame();
    EXPECT_EQ(*data.State->BackgroundItem, "item_background_green");
    EXPECT_EQ(*data.State->CardBackItem, "item_cardback_blue") << "the first owned card back";
    EXPECT_EQ(*data.State->CardFaceItem, "item_cardface_standard");
    // The background was usable, so it is not announced a second time.
    EXPECT_EQ(events->Take(), (std::vector<std::string>{"card back", "card face"}));
}

TEST_F(ThemeCheckTest, AVipPlayerKeepsAVipOnlyChoice) {
    playerType = PlayerType::Vip;
    // Readiness is set before the load so that the repair really runs; otherwise the unchanged
    // choice would prove nothing.
    servicesReady = true;
    GameData& data = Loaded("item_background_green", "item_cardback_red", "item_cardface_standard");
    Frame();
    EXPECT_EQ(*data.State->CardBackItem, "item_cardback_red");
}

TEST_F(ThemeCheckTest, AnInventoryChangeAnnouncesOnlyTheChoiceItReplaces) {
    servicesReady = true;
    // Holding the red card back makes it a valid choice for a free player, so the load leaves it
    // in place.
    inventory->AddItem("item_cardback_red", 1);
    GameData& data = Loaded("item_background_green", "item_cardback_red", "item_cardface_standard");
    Frame();
    events->Take();

    // Coins are an inventory change too, so this sets off the check with all three choices still
    // usable.
    inventory->AddItem("item_coin", 3);
    Frame();
    EXPECT_TRUE(events->Take().empty()) << "nothing replaced, nothing announced";

    // The count goes from 1 to 0, which makes the choice unusable; blue is the owned card back the
    // repair finds.
    inventory->RemoveItem("item_cardback_red", 1);  // the VIP-only card back is no longer held
    Frame();
    EXPECT_EQ(*data.State->CardBackItem, "item_cardback_blue");
    EXPECT_EQ(events->Take(), std::vector<std::string>{"card back"});
}

// A counted entry spent down to 0 stays listed in the inventory: the repair must not pick it again.
TEST_F(ThemeCheckTest, ARepairSkipsAnItemSpentDownToNothing) {
    servicesReady = true;
    inventory->AddItem("item_cardback_red", 1);
    inventory->RemoveItem("item_cardback_red", 1);
    GameData& data = MakeGameData();
    data.InitializeState();
    auto& backs = data.Config.Items.CardBacks;
    // Moves the red card back to the front of the configured list. A repair that only looked for
    // an inventory entry, without checking its count, would now meet red first and pick it.
    std::stable_partition(backs.begin(), backs.end(), [](const auto& item) { return item.ItemId == "item_cardback_red"; });
    data.State->CardBackItem = "item_cardback_gone";
    // The choice was changed after the load, so the repair is requested again explicitly; it takes
    // effect in the next frame.
    data.FixLoadedState();
    Frame();
    EXPECT_EQ(*data.State->CardBackItem, "item_cardback_blue");
}

TEST_F(ThemeCheckTest, SetThemeItemRoutesByKindAndIgnoresOtherIds) {
    GameData& data = MakeGameData();
    data.InitializeState();
    events->Take();
    // The fixture grants none of these three items, yet each is set: the call sorts ids by theme
    // kind and leaves ownership to the repair.
    data.SetThemeItem("item_background_wood");
    data.SetThemeItem("item_cardback_winter");
    data.SetThemeItem("item_cardface_white");
    EXPECT_EQ(events->Take(), (std::vector<std::string>{"background", "card back", "card face"}));
    EXPECT_EQ(*data.State->BackgroundItem, "item_background_wood");
    EXPECT_EQ(*data.State->CardBackItem, "item_cardback_winter");
    EXPECT_EQ(*data.State->CardFaceItem, "item_cardface_white");
    // An id that is in no theme list, and the empty id, change no choice and announce nothing.
    data.SetThemeItem("item_undo");
    data.SetThemeItem("");
    EXPECT_TRUE(events->Take().empty());
    EXPECT_EQ(*data.State->BackgroundItem, "item_background_wood");
}

}  // namespace
