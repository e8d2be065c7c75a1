/*
 * Keeps counted and timed items in one in-memory record and writes it back through the data cloud.
 * Initialize must come first: it loads the record, falling back on the provider's copy where the
 * cached one is damaged, and subscribes to cloud and configuration events. Grants go through the
 * Internal methods, which first offer the id to an installed hook and otherwise change the record.
 * A change raises its item event, then DataChanged saves and raises InventoryChanged. Cloud
 * updates and logins merge the stored copy into the live record instead of replacing it.
 */
#include "Inventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Data/DataCacheStoragePrefs.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/Inventory/InventoryHookFirstNotExist.h"
#include "Tarrow/Modules/Inventory/InventoryHookRandomNotExist.h"
#include "platform/HeldSaves.h"

namespace Tarrow::Modules::Inventory {

namespace {

constexpr int kUnlimited = std::numeric_limits<int>::max();
constexpr const char* kCorruptSuffix = "_corrupt";
// The provider's copy, when it is kept aside too.
constexpr const char* kCorruptDeviceSuffix = "_corrupt_device";

// Each entry alone: one bad value costs that entry, not the whole list.
template <class Entry, class Check>
std::vector<Entry> ReadEntries(const JsonSerializer::Json& json, const char* name, Check valid, bool& damaged) {
    std::vector<Entry> entries;
    const auto member = json.find(name);
    // An absent or null list is a valid empty one and does not count as damage. A member of
    // another type throws, which makes Read give up the whole record.
    if (member == json.end() || member->is_null()) return entries;
    if (!member->is_array()) throw std::invalid_argument(std::string(name) + " is not a list");
    for (const auto& element : *member) {
        try {
            Entry entry = JsonSerializer::Create<Entry>();
            DataCacheLite::Plain().Populate(element, entry);
            // An entry that converts but breaks the caller's rule, such as a negative count, falls
            // through to the damaged flag just like one that throws.
            if (valid(entry)) {
                entries.push_back(std::move(entry));
                continue;
            }
        } catch (const std::exception&) {
            // Counted as damaged below.
        }
        damaged = true;
    }
    return entries;
}

template <class Handler>
Inventory::HookFactory FactoryOf() {
    return [] { return std::make_unique<Handler>(); };
}

// Counts one level of hooks calling each other for as long as it lives.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    // The destructor lowers the count even when a handler throws, so a failed hook does not use up
    // depth for later calls.
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

}  // namespace

// --- hook kinds

std::map<std::string, Inventory::HookFactory>& Inventory::GameHookHandlers() {
    // A local static is built on first use, so a handler kind can be registered from another
    // file's static initialiser, whatever the order in which those run.
    static std::map<std::string, HookFactory> handlers;
    return handlers;
}

void Inventory::RegisterHookHandler(const std::string& hook, HookFactory factory) {
    // The two built-in names are not in the game's map, so emplace alone would accept them. They
    // are compared first, and the same error then covers both kinds of clash.
    if (hook == InventoryHookFirstNotExist::Hook || hook == InventoryHookRandomNotExist::Hook ||
        !GameHookHandlers().emplace(hook, std::move(factory)).second)
        Debug::LogError("Inventory: a second hook handler for " + hook + " is ignored");
}

std::map<std::string, Inventory::HookFactory> Inventory::FindHookHandlers() {
    std::map<std::string, HookFactory> table{
        {InventoryHookFirstNotExist::Hook, FactoryOf<InventoryHookFirstNotExist>()},
        {InventoryHookRandomNotExist::Hook, FactoryOf<InventoryHookRandomNotExist>()},
    };
    // The built-in kinds are already in the table and emplace does not overwrite, so they win over
    // a game entry of the same name.
    for (const auto& [hook, factory] : GameHookHandlers()) table.emplace(hook, factory);
    return table;
}

// --- start-up

void Inventory::Initialize(DataCloud::IDataCloud* cloud, std::shared_ptr<const ITimeProvider> time,
                           RemoteConfigSystem::IRemoteConfigSystem* remoteConfig) {
    Debug::LogBreadcrumb(this, "Initialize");
    // A second call would subscribe to the cloud again and reload the record over the live one.
    if (initialized_) {
        Debug::LogWarning("Inventory: already initialized, the running inventory is kept");
        return;
    }
    // The arguments are checked before a member is set or a listener added, so a throw here leaves
    // the module as it was and Initialize can be called again.
    if (!cloud) throw std::invalid_argument("Inventory: dataCloud is null");
    if (!time) throw std::invalid_argument("Inventory: timeProvider is null");
    if (!remoteConfig) throw std::invalid_argument("Inventory: remoteConfigSystem is null");
    dataCloud = cloud;
    timeProvider = std::move(time);
    remoteConfigSystem = remoteConfig;

    // The listeners hold a weak pointer: a shared one would keep the flag alive after the module
    // is gone, and the expiry test would never stop them.
    std::weak_ptr<int> alive = alive_;
    dataCloud->SubscribeDataUpdated({this, "DataCloudOnDataUpdated", [this, alive](const std::vector<std::string>& ids) {
                                         if (!alive.expired()) DataCloudOnDataUpdated(ids);
                                     }});
    dataCloud->SubscribeAccountStatusChanged(
        {this, "DataCloudOnAccountStatusChanged", [this, alive](DataCloud::AccountStatus status) {
             if (!alive.expired()) DataCloudOnAccountStatusChanged(status);
         }});
    // The record has to be loaded before configuration can apply, because GrantInitialItems reads
    // InitialItemsAdded from it. On an empty record the initial items would be granted again.
    data = LoadData();
    remoteConfigSystem->OnConfigReady().Subscribe({this, "ApplyRemoteConfig", [this, alive] {
                                                       if (!alive.expired()) ApplyRemoteConfig();
                                                   }});
    // Without asynchronous start-up the only fetch may be over already; its configuration applies now.
    if (remoteConfigSystem->InitialFetchDone()) ApplyRemoteConfig();
    initialized_ = true;
}

// --- the record

Inventory::ReadRecord Inventory::Read(const std::optional<std::string>& text) {
    ReadRecord read;
    if (!text || text->empty()) return read;
    try {
        const auto json = JsonSerializer::Parse(*text);
        // JSON that parses but is not an object leaves `data` unset, which LoadData treats the
        // same way as text that does not parse.
        if (!json.is_object()) return read;
        Data data;
        if (const auto added = json.find("InitialItemsAdded"); added != json.end()) {
            if (added->is_boolean())
                data.InitialItemsAdded = added->get<bool>();
            else
                read.damaged = true;
        }
        // A count of zero is valid: RemoveItem leaves used-up entries in the list, so they turn up
        // in saved records.
        data.Items = ReadEntries<Item>(
            json, "Items", [](const Item& i) { return !i.ItemId.empty() && i.Count >= 0; }, read.damaged);
        data.TempItems = ReadEntries<TempItem>(
            json, "TempItems", [](const TempItem& i) { return !i.ItemId.empty(); }, read.damaged);
        read.data = std::move(data);
    } catch (const std::exception&) {
        // Drops the damaged flag as well, so a record that fails as a whole is told apart from one
        // that only lost entries.
        read = {};
    }
    return read;
}

// Reads the provider's copy directly, without LoadString. The provider stores an envelope, so it
// is decoded first and its inner text returned. This is only a fallback, so a missing provider, a
// foreign id or a decoding error all come out as no copy.
std::optional<std::string> Inventory::DeviceCopy() const {
    DataCloud::ICloudProvider* provider = dataCloud->Cloud();
    if (!provider) return std::nullopt;
    try {
        const auto text = provider->GetData(DataKey);
        if (!text) return std::nullopt;
        const auto record = DataCacheLite::DecodeAndDeserialize<DataCloud::DataCloud::DataInfo>(*text);
        if (!record || record->Id != DataKey) return std::nullopt;
        return record->Data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Inventory::Data Inventory::LoadData() {
    Debug::LogBreadcrumb(this, "LoadData");
    const auto text = dataCloud->LoadString(DataKey);
    ReadRecord latest = Read(text);
    // The usual path: an intact record is used as it is and the device's copy is not consulted.
    if (latest.data && !latest.damaged) return std::move(*latest.data);
    if (text && !text->empty()) {
        Debug::LogError(std::string("Inventory: the stored record ") +
                        (latest.data ? "has unreadable entries, they are dropped" : "does not parse") +
                        "; its text is kept as " + DataKey + kCorruptSuffix);
        // The damaged text goes under its own key now, because the next SaveData writes over
        // DataKey.
        dataCloud->SaveString(std::string(DataKey) + kCorruptSuffix, *text);
    }
    // The device's own copy may still be whole where the cache's is damaged.
    const auto deviceText = DeviceCopy();
    // A device copy with identical text would fail in the same way, so it is not read again.
    ReadRecord device = deviceText && deviceText != text ? Read(deviceText) : ReadRecord{};
    if (!latest.data) {
        if (device.data) {
            Debug::LogWarning("Inventory: the device's copy of the record is used");
            return std::move(*device.data);
        }
        if (deviceText && !deviceText->empty() && deviceText != text) {
            Debug::LogError(std::string("Inventory: the device's copy does not read either; kept as ") + DataKey +
                            kCorruptDeviceSuffix + ", the inventory starts empty");
            dataCloud->SaveString(std::string(DataKey) + kCorruptDeviceSuffix, *deviceText);
        }
        return Data{};
    }
    // Entries lost from the latest record come back from the device's copy where it has them.
    Data data = std::move(*latest.data);
    if (device.data) {
        // Only ids absent from the latest record are added. If it holds 3 of an item and the
        // device's copy 9, the count stays 3, since the latest value was readable.
        for (const auto& item : device.data->Items)
            if (std::none_of(data.Items.begin(), data.Items.end(), [&](const Item& i) { return i.ItemId == item.ItemId; }))
                data.Items.push_back(item);
        for (const auto& item : device.data->TempItems)
            if (std::none_of(data.TempItems.begin(), data.TempItems.end(),
                             [&](const TempItem& i) { return i.ItemId == item.ItemId; }))
                data.TempItems.push_back(item);
    }
    return data;
}

void Inventory::SaveData() {
    Debug::LogBreadcrumb(this, "SaveData");
    // The queue's cache, the provider's copy and the cache again: one disk sync for the change.
    const Platform::HeldSaves oneSync(DataCacheStoragePrefs::Store());
    dataCloud->SaveString(DataKey, DataCacheLite::Serialize(data));
    dataCloud->Sync();
}

// Saving comes before the event, so listeners to InventoryChanged run after the new state has been
// handed to the data cloud.
void Inventory::DataChanged() {
    SaveData();
    inventoryChanged_.Raise();
}

// --- checks

void Inventory::CheckItemId(const std::string& itemId) {
    if (itemId.empty()) throw std::invalid_argument("Item id cannot be null");
}

void Inventory::CheckCount(int count) {
    if (count < 0) throw std::invalid_argument("Argument cannot be negative");
}

// The result points into data.Items and is valid only until that list grows or is replaced. Look
// it up again after a call that may add items.
Item* Inventory::Find(const std::string& itemId) {
    auto it = std::find_if(data.Items.begin(), data.Items.end(), [&](const Item& i) { return i.ItemId == itemId; });
    return it == data.Items.end() ? nullptr : &*it;
}

const Item* Inventory::Find(const std::string& itemId) const {
    // The cast only reuses the lookup above, which changes nothing, and the result is const again
    // for the caller.
    return const_cast<Inventory*>(this)->Find(itemId);
}

// --- counted items

void Inventory::AddItemConfig(const ItemConfig& itemConfig) {
    // A positive Seconds makes the item timed and its Count is then ignored; with zero or less,
    // Count applies.
    if (itemConfig.Seconds <= 0)
        AddItem(itemConfig.ItemId, itemConfig.Count);
    else
        AddTemporaryItem(itemConfig.ItemId, itemConfig.Seconds, itemConfig.ExpandTime);
}

void Inventory::AddItem(const std::string& itemId, int count) {
    Debug::LogBreadcrumb(this, "AddItem");
    CheckItemId(itemId);
    AddItemInternal(itemId, count, Save::Yes);
}

bool Inventory::RunHook(const std::string& itemId) {
    const auto hook = hooks.find(itemId);
    if (hook == hooks.end()) return false;
    // Depths 0 to 7 run their handler and a ninth nested call is refused. It still returns true,
    // as false would make the caller store the hooked id as an ordinary item.
    if (hookDepth_ >= MaxHookDepth) {
        Debug::LogError("Inventory: hooks call each other deeper than " + std::to_string(MaxHookDepth) + " at " +
                        itemId + "; nothing is granted");
        return true;
    }
    DepthGuard guard(hookDepth_);
    hook->second->Apply(*this);
    return true;
}

void Inventory::AddItemInternal(const std::string& itemId, int count, Save save) {
    // A hooked id runs its handler once and the handler is not told the count. The count is
    // checked and used only for ids that are stored.
    if (!RunHook(itemId)) {
        CheckCount(count);
        if (count == 0) return;
        const int capacity = GetItemsCapacity(itemId);
        const int held = GetItemsCount(itemId);
        Item* entry = Find(itemId);
        // The entry is created only after the zero check, so granting nothing does not leave an
        // empty entry behind.
        if (!entry) entry = &data.Items.emplace_back(Item{itemId, 0});
        // The sum is taken in 64 bits, as two large ints could overflow. With capacity 10 and 7
        // held, adding 2 stores 9 here, while adding 5 goes to the clamp, which stores 10 and
        // reports 3 added.
        if (std::int64_t{held} + count < capacity) {
            entry->Count = held + count;
            itemAdded_.Raise(itemId, count);
        } else if (held < capacity) {
            ClampValueAtMaxCapacity(*entry, capacity);
        } else {
            // A holding above a capacity lowered later is the player's: it stays, the grant adds nothing.
            itemAdded_.Raise(itemId, 0);
        }
    }
    if (save == Save::Yes) DataChanged();
}

void Inventory::ClampValueAtMaxCapacity(Item& item, int capacity) {
    // The caller has made sure that the count is below the capacity, so the difference is positive
    // and fits an int. It must be taken before the count is overwritten.
    const int added = static_cast<int>(std::int64_t{capacity} - item.Count);
    item.Count = capacity;
    itemAdded_.Raise(item.ItemId, added);
}

bool Inventory::RemoveItem(const std::string& itemId, int count) {
    Debug::LogBreadcrumb(this, "RemoveItem");
    CheckItemId(itemId);
    CheckCount(count);
    // Removing nothing succeeds even for an id that is not held, with no event and no save.
    if (count == 0) return true;
    Item* entry = Find(itemId);
    if (!entry || entry->Count < count) return false;
    // An entry that reaches zero stays in the list, so walking data.Items by index, as
    // ClearInventory does, is not upset by a removal.
    entry->Count -= count;
    itemRemoved_.Raise(itemId, count);
    DataChanged();
    return true;
}

bool Inventory::Exchange(const std::string& spendId, int spendCount, const std::string& grantId, int grantCount) {
    Debug::LogBreadcrumb(this, "Exchange");
    CheckItemId(spendId);
    CheckItemId(grantId);
    CheckCount(spendCount);
    CheckCount(grantCount);
    Item* paid = Find(spendId);
    // All checks come before the first change, so a refusal leaves the record untouched. A price
    // of zero passes even when the id was never held.
    if (spendCount > 0 && (!paid || paid->Count < spendCount)) return false;
    if (spendCount > 0) {
        paid->Count -= spendCount;
        itemRemoved_.Raise(spendId, spendCount);
    }
    // The grant may append to data.Items and move its entries, so `paid` must not be used from
    // here on.
    AddItemInternal(grantId, grantCount, Save::No);
    DataChanged();
    return true;
}

int Inventory::GetItemsCount(const std::string& itemId) const {
    CheckItemId(itemId);
    const Item* entry = Find(itemId);
    return entry ? entry->Count : 0;
}

int Inventory::GetItemsCapacity(const std::string& itemId) const {
    const auto it = capacities.find(itemId);
    // A configured capacity of zero or less means no limit, the same as no capacity at all.
    return it == capacities.end() || it->second <= 0 ? kUnlimited : it->second;
}

bool Inventory::IsReachedCapacity(const std::string& itemId, int count) const {
    // True as soon as the sum meets the limit: with capacity 10 and 7 held, a count of 3 gives
    // true although all 3 still fit.
    return std::int64_t{GetItemsCount(itemId)} + count >= GetItemsCapacity(itemId);
}

// --- timed items

void Inventory::AddTemporaryItem(const std::string& itemId, int seconds, bool expandExisting) {
    CheckItemId(itemId);
    AddTemporaryItemInternal(itemId, seconds, expandExisting, Save::Yes);
}

void Inventory::AddTemporaryItemInternal(const std::string& itemId, int seconds, bool expandExisting, Save save) {
    if (RunHook(itemId)) {
        if (save == Save::Yes) DataChanged();
        return;
    }
    if (expandExisting) {
        auto it = std::find_if(data.TempItems.begin(), data.TempItems.end(),
                               [&](const TempItem& item) { return item.ItemId == itemId; });
        if (it != data.TempItems.end()) {
            // The time is added to the stored expiry, not to the present: an item with 100 seconds
            // left that gains 60 ends up with 160.
            it->ExpirationDate = timeProvider->ToLong(timeProvider->FromLong(it->ExpirationDate).AddSeconds(seconds));
            tempItemAdded_.Raise(itemId, seconds);
            DataChanged();
            return;
        }
    }
    // Without expandExisting a further entry is added beside those of the same id, so one id can
    // be listed several times with different expiries.
    data.TempItems.push_back(TempItem{itemId, timeProvider->ToLong(timeProvider->Now().AddSeconds(seconds))});
    tempItemAdded_.Raise(itemId, seconds);
    if (save == Save::Yes) DataChanged();
}

bool Inventory::RemoveTemporaryItem(const TempItem& item) {
    // An item that has already expired is refused and its entry is left for Update to sweep.
    if (GetTemporaryItemExpiresIn(item) <= 0) return false;
    // The item may be the listed entry itself, which the erase destroys.
    const std::string itemId = item.ItemId;
    auto& list = data.TempItems;
    // Identity is tried first because two entries can share id and expiry. The comparison by value
    // below serves callers that pass a copy, as ClearInventory does.
    auto it = std::find_if(list.begin(), list.end(), [&](const TempItem& entry) { return &entry == &item; });
    if (it == list.end())
        it = std::find_if(list.begin(), list.end(), [&](const TempItem& entry) {
            return entry.ItemId == item.ItemId && entry.ExpirationDate == item.ExpirationDate;
        });
    if (it != list.end()) list.erase(it);
    tempItemRemoved_.Raise(itemId);
    DataChanged();
    return true;
}

DateTime Inventory::GetTemporaryItemExpires(const TempItem& item) const {
    return timeProvider->FromLong(item.ExpirationDate);
}

double Inventory::GetTemporaryItemExpiresIn(const TempItem& item) const {
    return GetTemporaryItemExpires(item).SecondsSince(timeProvider->Now());
}

void Inventory::Update() {
    // Update can run before Initialize has supplied the time provider.
    if (!timeProvider || data.TempItems.empty()) return;
    // One reading of the clock serves both passes below, so they agree on which items have
    // expired.
    const DateTime now = timeProvider->Now();
    const auto expired = [&](const TempItem& item) {
        return timeProvider->FromLong(item.ExpirationDate).SecondsSince(now) <= 0;
    };
    auto& list = data.TempItems;
    // Leaving here when nothing has expired avoids a save and an InventoryChanged event on each
    // update.
    if (std::none_of(list.begin(), list.end(), expired)) return;
    list.erase(std::remove_if(list.begin(), list.end(), expired), list.end());
    DataChanged();
}

// --- hooks

bool Inventory::IsHook(const std::string& itemId) const {
    CheckItemId(itemId);
    return hooks.contains(itemId);
}

IInventoryHookHandler* Inventory::GetHookHandler(const std::string& itemId) const {
    CheckItemId(itemId);
    const auto it = hooks.find(itemId);
    // The inventory keeps ownership; the pointer is valid only until InstallHooks next clears the
    // map.
    return it == hooks.end() ? nullptr : it->second.get();
}

// --- remote configuration

void Inventory::ApplyRemoteConfig() {
    Debug::LogBreadcrumb(this, "ApplyRemoteConfig");
    std::optional<Config> config;
    try {
        config = remoteConfigSystem->GetValue<Config>(RemoteConfigKey);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Inventory: \"") + RemoteConfigKey +
                        "\" is malformed, the previous configuration stays (" + e.what() + ")");
        return;
    }
    // No value under the key also keeps the hooks and capacities that are in force.
    if (!config) return;
    // The grants run before this configuration's hooks and capacities are in place, so on the
    // first application the initial items are stored as plain items without a limit.
    GrantInitialItems(*config);
    InstallHooks(*config);
    SetCapacities(*config);
    DataChanged();
}

void Inventory::GrantInitialItems(const Config& config) {
    if (data.InitialItemsAdded) return;
    for (const auto& item : config.InitialItems) {
        // Each item has its own try block, so an empty id or a negative count is logged and the
        // remaining items are still granted.
        try {
            CheckItemId(item.ItemId);
            if (item.Seconds <= 0)
                AddItemInternal(item.ItemId, item.Count, Save::No);
            else
                AddTemporaryItemInternal(item.ItemId, item.Seconds, true, Save::No);
        } catch (const std::exception& e) {
            Debug::LogError("Inventory: initial item \"" + item.ItemId + "\" skipped (" + e.what() + ")");
        }
    }
    // Set once the grants are done, so a bad entry cannot cost the others.
    data.InitialItemsAdded = true;
}

void Inventory::InstallHooks(const Config& config) {
    // Hooks are rebuilt from scratch, so one that the new configuration no longer lists stops
    // applying.
    hooks.clear();
    const auto table = FindHookHandlers();
    for (const auto& hook : config.Hooks) {
        // The test looks at hooks already installed. If the first entry for an id was skipped, for
        // instance for an unknown kind, a later one can still take its place.
        if (hook.ItemId.empty() || hooks.contains(hook.ItemId)) {
            Debug::LogError("Inventory: hook for \"" + hook.ItemId + "\" skipped: empty or listed twice");
            continue;
        }
        const auto kind = table.find(hook.Hook);
        if (kind == table.end()) {
            Debug::LogWarning("No hook handler for " + hook.Hook);
            continue;
        }
        auto handler = kind->second();
        try {
            // The settings are read before the handler is installed, so one that rejects its Data
            // is discarded and its id stays an ordinary item.
            handler->SetHookConfig(hook);
        } catch (const std::exception& e) {
            Debug::LogError("Inventory: hook for \"" + hook.ItemId + "\" skipped, its Data does not read (" +
                            e.what() + ")");
            continue;
        }
        hooks.emplace(hook.ItemId, std::move(handler));
    }
}

void Inventory::SetCapacities(const Config& config) {
    // An id missing from the new list becomes unlimited again. For one listed twice, the first
    // capacity holds.
    capacities.clear();
    for (const auto& capacity : config.Capacities)
        if (!capacities.emplace(capacity.ItemId, capacity.Capacity).second)
            Debug::LogError("Inventory: second capacity for \"" + capacity.ItemId + "\" ignored");
}

// --- cloud

void Inventory::MergeItemsForHigherValue() {
    // Merging goes entry by entry: 5 held here against 8 in the copy gives 8, and ids found on one
    // side only are kept. The copy's InitialItemsAdded is not taken over.
    const Data copy = LoadData();
    for (const auto& item : copy.Items) {
        if (Item* entry = Find(item.ItemId))
            entry->Count = std::max(entry->Count, item.Count);
        else
            data.Items.push_back(item);
    }
    for (const auto& item : copy.TempItems) {
        auto it = std::find_if(data.TempItems.begin(), data.TempItems.end(),
                               [&](const TempItem& entry) { return entry.ItemId == item.ItemId; });
        if (it != data.TempItems.end())
            it->ExpirationDate = std::max(it->ExpirationDate, item.ExpirationDate);
        else
            data.TempItems.push_back(item);
    }
    DataChanged();
}

void Inventory::DataCloudOnDataUpdated(const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        if (id == DataKey) MergeItemsForHigherValue();
}

void Inventory::DataCloudOnAccountStatusChanged(DataCloud::AccountStatus status) {
    Debug::LogBreadcrumb(this, "DataCloudOnAccountStatusChanged");
    switch (status) {
        case DataCloud::AccountStatus::LoggedIn:
        case DataCloud::AccountStatus::LoggedInAnotherAccount:
            MergeItemsForHigherValue();
            break;
        case DataCloud::AccountStatus::LoggedOut:
        case DataCloud::AccountStatus::LoggedOutFromCurrentAccount:
            // Logging out merges nothing: the live record stays as it is and is only written
            // again, without an InventoryChanged event.
            SaveData();
            break;
        case DataCloud::AccountStatus::Unknown:
            break;
    }
}

// --- clearing

void Inventory::ClearInventory() {
    for (size_t i = 0; i < data.Items.size(); ++i) {
        // RemoveItem raises events whose listeners may add items and move the list, so the loop
        // works on a copy and reads the size afresh each time.
        const Item item = data.Items[i];
        RemoveItem(item.ItemId, item.Count);
    }
    // The live items are collected first, since RemoveTemporaryItem erases from the list being
    // walked. Expired ones would be refused there and go without an event in the reset below.
    std::vector<TempItem> live;
    for (const auto& item : data.TempItems)
        if (GetTemporaryItemExpiresIn(item) > 0) live.push_back(item);
    for (const auto& item : live) RemoveTemporaryItem(item);
    // This replaces the whole record, InitialItemsAdded included, so the next configuration to
    // apply grants the initial items again.
    data = Data{};
    DataChanged();
}

}  // namespace Tarrow::Modules::Inventory
