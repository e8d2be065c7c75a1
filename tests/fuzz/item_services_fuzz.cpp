// The item services' readers: the inventory's stored record, a hook rule as the serializer reads it, the
// three remote values "InventoryConfig", "VipConfig" and "StoreConfig", and the VIP bonus's stored
// collection. A record always loads (a broken one is replaced by an empty one); a hook rule that reads
// writes back to one that reads the same; a remote value never stops its service; a collection text
// always gives an instant, and one in the invariant form writes back unchanged.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "Tarrow/Data/DataCache.h"
#include "MockDataCloud.h"
#include "Tarrow/Modules/Inventory/HookConfigConverter.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Store/StoreModule.h"
#include "Tarrow/Modules/VipStatus/ISubscriptionState.h"
#include "Tarrow/Modules/VipStatus/VipStatus.h"
#include "Tarrow/Modules/VipStatus/VipStatusPrefs.h"
#include "TimeProviderMock.h"

namespace {

using namespace Tarrow::Modules;

void Require(bool condition) {
    if (!condition) std::abort();
}

// Answers the fuzzed text for every key.
class TextRemoteConfig final : public RemoteConfigSystem::IRemoteConfigSystem {
public:
    explicit TextRemoteConfig(std::string_view text) : text_(text) {}
    Tarrow::Event<>& OnConfigReady() override { return ready_; }
    bool InitializationFinished() const override { return true; }
    bool InitialFetchDone() const override { return true; }
    std::vector<std::string> GetKeys() const override { return {}; }
    std::optional<std::string> GetValueString(std::string_view) const override { return text_; }

private:
    std::string text_;
    Tarrow::Event<> ready_;
};

class ReadySubscriptions final : public VipStatus::ISubscriptionState {
public:
    bool IsActive(const std::string&) const override { return true; }
    bool IsReady() const override { return true; }
    Tarrow::Event<>& OnReady() override { return ready_; }
    Tarrow::Event<const std::string&>& OnFailure() override { return failure_; }
    Tarrow::Event<const std::string&>& OnGranted() override { return granted_; }

private:
    Tarrow::Event<> ready_;
    Tarrow::Event<const std::string&> failure_, granted_;
};

void InventoryRecord(std::string_view text) {
    auto& store = FuzzStore::Fresh();
    DataCloud::MockDataCloud cloud;
    cloud.SaveString(Inventory::Inventory::DataKey, std::string(text));
    TextRemoteConfig remote("");
    auto* inventory = Inventory::Inventory::CreateInstance();
    inventory->Initialize(&cloud, std::make_shared<Tarrow::TimeProviderMock>(), &remote);
    const int held = inventory->GetItemsCount("item_undo");
    inventory->AddItem("item_undo", 1);
    Require(inventory->GetItemsCount("item_undo") >= held);
    store.World().Destroy(inventory->Owner());
    store.World().Step();
}

void HookRule(std::string_view text) {
    Inventory::HookConfig rule;
    try {
        rule = Tarrow::DataCache::Deserialize<Inventory::HookConfig>(text);
    } catch (const std::exception&) {
        return;
    }
    const auto again = Tarrow::DataCache::Deserialize<Inventory::HookConfig>(Tarrow::DataCache::Serialize(rule));
    Require(again.ItemId == rule.ItemId && again.Hook == rule.Hook);
}

void RemoteValues(std::string_view text) {
    auto& store = FuzzStore::Fresh();
    DataCloud::MockDataCloud cloud;
    TextRemoteConfig remote(text);
    auto* inventory = Inventory::Inventory::CreateInstance();
    inventory->Initialize(&cloud, std::make_shared<Tarrow::TimeProviderMock>(), &remote);
    try {
        inventory->ApplyRemoteConfig();
    } catch (const std::exception&) {
        // Duplicate hooks or capacities and negative grants are errors for the raiser.
    }
    auto* shop = Store::StoreModule::CreateInstance();
    shop->Initialize(inventory, &remote);
    Require(shop->Status() == Tarrow::ModuleStatus::Ready);
    auto* vip = VipStatus::VipStatus::Instance();
    vip->Initialize(&remote, std::make_shared<ReadySubscriptions>(), inventory, nullptr);
    (void)vip->GetDailyBonusItems();
    (void)vip->CoinsMultiplier();
    Require(vip->Status() == Tarrow::ModuleStatus::Ready);
    store.World().Destroy(vip->Owner());
    store.World().Destroy(shop->Owner());
    store.World().Destroy(inventory->Owner());
    store.World().Step();
}

void StoredCollection(std::string_view text) {
    auto& store = FuzzStore::Fresh();
    store.Prefs().SetString(VipStatus::VipStatusPrefs::PlayerPrefsKey, text);
    VipStatus::VipStatusPrefs prefs;
    (void)prefs.GetDailyBonusCollectedDateTime();
    if (const auto instant = VipStatus::VipStatusPrefs::ParseInvariant(text))
        Require(VipStatus::VipStatusPrefs::FormatInvariant(*instant) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    switch (input.Reader(4)) {
        case 0:
            InventoryRecord(input.Text());
            break;
        case 1:
            HookRule(input.Text());
            break;
        case 2:
            RemoteValues(input.Text());
            break;
        default:
            StoredCollection(input.Text());
            break;
    }
    return 0;
}
