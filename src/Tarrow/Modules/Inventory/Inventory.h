#pragma once
// The library's inventory module. The whole state is one record in the data cloud, saved after every
// change; a newer cloud copy is merged with the higher count and the later expiry winning. Remote
// configuration grants initial items once per installation, installs hooks and sets capacities.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/DataCloud/IDataCloud.h"
#include "Tarrow/Modules/Inventory/HookConfigConverter.h"
#include "Tarrow/Modules/Inventory/IInventory.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Serialization/JsonField.h"
#include "Tarrow/Time/ITimeProvider.h"

namespace Tarrow::Modules::Inventory {

class Inventory : public Module<Inventory>, public IInventory {
    ENGINE_TYPE_NAME("Tarrow.Modules.Inventory.Inventory")
public:
    static constexpr const char* RemoteConfigKey = "InventoryConfig";
    static constexpr const char* DataKey = "tarrow-inventory-data";
    // Hooks granting hooked ids stop here instead of calling each other without end.
    static constexpr int MaxHookDepth = 8;

    struct Data {
        bool InitialItemsAdded = false;
        std::vector<Item> Items;
        std::vector<TempItem> TempItems;
    };
    struct ItemCapacityConfig {
        std::string ItemId;
        int Capacity = 0;
    };
    struct Config {
        std::vector<ItemConfig> InitialItems;
        std::vector<HookConfig> Hooks;
        std::vector<ItemCapacityConfig> Capacities;
    };
    using HookFactory = std::function<std::unique_ptr<IInventoryHookHandler>()>;

    // Hook name to handler kind: the library's two and those the game added.
    static std::map<std::string, HookFactory> FindHookHandlers();
    // Adds a handler kind of the game's; a name already known is logged and keeps its first kind.
    static void RegisterHookHandler(const std::string& hook, HookFactory factory);

    void Initialize(DataCloud::IDataCloud* dataCloud, std::shared_ptr<const ITimeProvider> timeProvider,
                    RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem);

    Event<>& InventoryChanged() override { return inventoryChanged_; }
    Event<const std::string&, int>& ItemAdded() override { return itemAdded_; }
    Event<const std::string&, int>& ItemRemoved() override { return itemRemoved_; }
    Event<const std::string&, int>& TempItemAdded() override { return tempItemAdded_; }
    Event<const std::string&>& TempItemRemoved() override { return tempItemRemoved_; }

    void AddItemConfig(const ItemConfig& itemConfig) override;
    void AddItem(const std::string& itemId, int count) override;
    bool RemoveItem(const std::string& itemId, int count) override;
    int GetItemsCount(const std::string& itemId) const override;
    int GetItemsCapacity(const std::string& itemId) const override;
    const std::vector<Item>& GetItems() const override { return data.Items; }
    void AddTemporaryItem(const std::string& itemId, int seconds, bool expandExisting) override;
    bool RemoveTemporaryItem(const TempItem& item) override;
    const std::vector<TempItem>& GetTemporaryItems() const override { return data.TempItems; }
    DateTime GetTemporaryItemExpires(const TempItem& item) const override;
    double GetTemporaryItemExpiresIn(const TempItem& item) const override;
    bool IsHook(const std::string& itemId) const override;
    IInventoryHookHandler* GetHookHandler(const std::string& itemId) const override;

    // Takes `spendCount` of `spendId` and grants `grantCount` of `grantId` in one saved change, so a
    // stop between the two can neither lose the payment nor keep the goods unpaid. False, with nothing
    // changed, when fewer than `spendCount` are held.
    bool Exchange(const std::string& spendId, int spendCount, const std::string& grantId, int grantCount) override;

    bool IsReachedCapacity(const std::string& itemId, int count) const;
    void ClearInventory();
    void ApplyRemoteConfig();
    const Data& GetData() const { return data; }

    void Update() override;

private:
    enum class Save { Yes, No };

    static std::map<std::string, HookFactory>& GameHookHandlers();
    static void CheckItemId(const std::string& itemId);
    static void CheckCount(int count);

    // A stored record read entry by entry: none when it does not read as a record at all; `damaged`
    // when an entry was dropped.
    struct ReadRecord {
        std::optional<Data> data;
        bool damaged = false;
    };
    static ReadRecord Read(const std::optional<std::string>& text);
    std::optional<std::string> DeviceCopy() const;
    Data LoadData();
    void DataChanged();
    void SaveData();
    void AddItemInternal(const std::string& itemId, int count, Save save);
    void AddTemporaryItemInternal(const std::string& itemId, int seconds, bool expandExisting, Save save);
    bool RunHook(const std::string& itemId);
    void ClampValueAtMaxCapacity(Item& item, int capacity);
    void GrantInitialItems(const Config& config);
    void InstallHooks(const Config& config);
    void SetCapacities(const Config& config);
    void MergeItemsForHigherValue();
    void DataCloudOnDataUpdated(const std::vector<std::string>& ids);
    void DataCloudOnAccountStatusChanged(DataCloud::AccountStatus status);
    Item* Find(const std::string& itemId);
    const Item* Find(const std::string& itemId) const;

    DataCloud::IDataCloud* dataCloud = nullptr;
    std::shared_ptr<const ITimeProvider> timeProvider;
    RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem = nullptr;
    Data data;
    std::map<std::string, std::unique_ptr<IInventoryHookHandler>, std::less<>> hooks;
    std::map<std::string, int, std::less<>> capacities;
    int hookDepth_ = 0;
    // The sources outlive or predecease this module in any order: their listeners check it first.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool initialized_ = false;

    Event<> inventoryChanged_;
    Event<const std::string&, int> itemAdded_;
    Event<const std::string&, int> itemRemoved_;
    Event<const std::string&, int> tempItemAdded_;
    Event<const std::string&> tempItemRemoved_;
};

}  // namespace Tarrow::Modules::Inventory

template <>
struct Tarrow::JsonContract<Tarrow::Modules::Inventory::Inventory::Data> {
    using S = Tarrow::Modules::Inventory::Inventory::Data;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("InitialItemsAdded", &S::InitialItemsAdded), JsonField("Items", &S::Items),
                               JsonField("TempItems", &S::TempItems));
    }
};

template <>
struct Tarrow::JsonContract<Tarrow::Modules::Inventory::Inventory::ItemCapacityConfig> {
    using S = Tarrow::Modules::Inventory::Inventory::ItemCapacityConfig;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ItemId", &S::ItemId), JsonField("Capacity", &S::Capacity));
    }
};

template <>
struct Tarrow::JsonContract<Tarrow::Modules::Inventory::Inventory::Config> {
    using S = Tarrow::Modules::Inventory::Inventory::Config;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("InitialItems", &S::InitialItems), JsonField("Hooks", &S::Hooks),
                               JsonField("Capacities", &S::Capacities));
    }
};
