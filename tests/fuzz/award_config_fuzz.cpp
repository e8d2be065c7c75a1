// The award and capacity configuration applied to a stored inventory: the fuzzed text is the value of
// both "StoreRewardedVideo" and "InventoryConfig" over a record holding coins and undo charges. No bad
// entry stops the entries after it, and no configuration lowers what the player holds.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "MockDataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "RemoteConfigSystemFake.h"
#include "TimeProviderMock.h"
#include "game/items/VirtualGoodsGiver.h"

namespace {

using namespace Tarrow::Modules;

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    auto& store = FuzzStore::Fresh();
    DataCloud::MockDataCloud cloud;
    cloud.SaveString(Inventory::Inventory::DataKey,
                     R"({"InitialItemsAdded":true,"Items":[{"ItemId":"item_coin","Count":500},)"
                     R"({"ItemId":"item_undo","Count":2}],"TempItems":[]})");
    const std::string text(input.Bytes());
    RemoteConfigSystem::RemoteConfigSystemFake remote;
    RemoteConfigSystem::RemoteConfigSystemFake::Data values{{"StoreRewardedVideo", text}, {"InventoryConfig", text}};
    remote.Initialize(values);
    auto* inventory = Inventory::Inventory::CreateInstance();
    inventory->Initialize(&cloud, std::make_shared<Tarrow::TimeProviderMock>(), &remote);
    Require(inventory->GetItemsCount("item_coin") >= 500 && inventory->GetItemsCount("item_undo") >= 2);
    Hearts::VirtualGoodsGiver::ResetCacheForTests();
    Hearts::VirtualGoodsGiver::AwardGameStart(&remote);
    Require(inventory->GetItemsCount("item_coin") >= 500 && inventory->GetItemsCount("item_undo") >= 2);
    store.World().Destroy(inventory->Owner());
    store.World().Step();
    Hearts::VirtualGoodsGiver::ResetCacheForTests();
    return 0;
}
