// The data cloud with the inventory listening, through load, sync and save, over fuzzed stored text:
// the device provider's record under the inventory's key, the data cloud's own cache, or the inventory
// record inside a readable cache next to a good device copy. Every start ends (no listener loop), a
// grant after it is kept, and a restart reads back what the last save left.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Modules/DataCloud/CloudCacheStore.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/DataCloud/LocalCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "RemoteConfigSystemFake.h"
#include "TimeProviderMock.h"

namespace {

using namespace Tarrow::Modules;
using Inventory::Inventory;

void Require(bool condition) {
    if (!condition) std::abort();
}

// One run: the cloud over the device provider and the inventory on it, a sync, a grant; the holding after.
int Run(FuzzStore& store) {
    RemoteConfigSystem::RemoteConfigSystemFake remote;
    remote.Initialize(R"({"InventoryConfig":{"InitialItems":[{"ItemId":"item_coin","Count":3}]}})");
    auto* cloud = DataCloud::DataCloud::CreateInstance();
    cloud->Initialize();
    auto* inventory = Inventory::CreateInstance();
    inventory->Initialize(cloud, std::make_shared<Tarrow::TimeProviderMock>(), &remote);
    cloud->Sync();
    store.World().Step();
    const int held = inventory->GetItemsCount("item_coin");
    inventory->AddItem("item_coin", 5);
    const int after = inventory->GetItemsCount("item_coin");
    Require(after >= held);
    cloud->Sync();
    const int synced = inventory->GetItemsCount("item_coin");
    Require(synced >= after);
    store.World().Destroy(inventory->Owner());
    store.World().Destroy(cloud->Owner());
    store.World().Step();
    return synced;
}

void Plant(FuzzStore& store, std::size_t reader, std::string_view text) {
    const std::string good = R"({"InitialItemsAdded":true,"Items":[{"ItemId":"item_coin","Count":500}],"TempItems":[]})";
    const DataCloud::DataCloud::DataInfo device{Inventory::DataKey, good, 5};
    DataCloud::CloudCacheStore::Save(DataCloud::LocalCloud::CacheSaveKey,
                                     DataCloud::LocalCloud::CachedData{{Inventory::DataKey}});
    switch (reader) {
        case 0:  // the provider's record, as stored (Base64 of the record's Base64)
            store.Prefs().SetString(Inventory::DataKey, std::string(text));
            break;
        case 1:  // the data cloud's cache as stored
            Tarrow::DataCacheLite::SaveString(Inventory::DataKey, Tarrow::DataCacheLite::SerializeAndEncode(device));
            store.Prefs().SetString(DataCloud::DataCloud::CacheSaveKey, std::string(text));
            break;
        default:  // the inventory record inside a readable cache, a good device copy beside it
            Tarrow::DataCacheLite::SaveString(Inventory::DataKey, Tarrow::DataCacheLite::SerializeAndEncode(device));
            DataCloud::CloudCacheStore::Save(
                DataCloud::DataCloud::CacheSaveKey,
                DataCloud::DataCloud::CachedData{{{Inventory::DataKey, std::string(text), 7}}, {}});
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    auto& store = FuzzStore::Fresh();
    const std::size_t reader = input.Reader(3);
    Plant(store, reader, input.Text());
    const int first = Run(store);
    // The grant of the first run stays: the second run's start reads at least what it held.
    const int second = Run(store);
    Require(second >= first + 5 || second == INT32_MAX);
    return 0;
}
