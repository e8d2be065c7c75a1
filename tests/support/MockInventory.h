/*
 * Holds permanent counts, timed expiries and capacities in three public maps that a test can fill
 * or inspect directly. Interface calls read and write the same maps, and an item configuration is
 * routed to the permanent or timed map by its duration. Timed queries compare stored expiries with
 * the device's UTC clock, so their results change as real time passes. An expired entry stays in
 * its map until it is erased or cleared.
 */
#pragma once
// An in-memory inventory for tests: no persistence, hooks, events or checks. Timed entries keep their
// expiry in Unix seconds.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Tarrow/Modules/Inventory/IInventory.h"

namespace Tarrow::Modules::Inventory {

class MockInventory : public IInventory {
public:
    std::map<std::string, int> Items;
    std::map<std::string, std::int64_t> TemporaryItems;
    std::map<std::string, int> Capacities;

    Event<>& InventoryChanged() override { return inventoryChanged_; }
    Event<const std::string&, int>& ItemAdded() override { return itemAdded_; }
    Event<const std::string&, int>& ItemRemoved() override { return itemRemoved_; }
    Event<const std::string&, int>& TempItemAdded() override { return tempItemAdded_; }
    Event<const std::string&>& TempItemRemoved() override { return tempItemRemoved_; }

    // A duration of zero or less means a permanent item. A timed one ignores Count: it is stored
    // as one expiry per id.
    void AddItemConfig(const ItemConfig& config) override {
        if (config.Seconds <= 0)
            AddItem(config.ItemId, config.Count);
        else
            AddTemporaryItem(config.ItemId, config.Seconds, config.ExpandTime);
    }
    void AddItem(const std::string& itemId, int count) override { Items[itemId] += count; }
    bool RemoveItem(const std::string& itemId, int count) override {
        int& held = Items[itemId];
        // Clamped at zero: removing 5 from 3 leaves 0 and still returns true. The lookup above
        // also creates a zero entry for an unknown id, which GetItems then lists.
        held = std::max(0, held - count);
        return true;
    }
    int GetItemsCount(const std::string& itemId) const override {
        const auto it = Items.find(itemId);
        return it == Items.end() ? 0 : it->second;
    }
    int GetItemsCapacity(const std::string& itemId) const override {
        const auto it = Capacities.find(itemId);
        return it == Capacities.end() ? 0 : it->second;
    }
    // The returned reference points at a shared cache that the next call rebuilds, so copy the
    // list if it must outlive that call or be iterated while GetItems runs again.
    const std::vector<Item>& GetItems() const override {
        itemsView_.clear();
        for (const auto& [id, count] : Items) itemsView_.push_back(Item{id, count});
        return itemsView_;
    }
    void AddTemporaryItem(const std::string& itemId, int seconds, bool expand) override {
        const auto it = TemporaryItems.find(itemId);
        // Expanding an existing entry counts from its stored expiry, otherwise from now. With now
        // at 1000 and a stored expiry of 1060, adding 30 gives 1090 when expanding and 1030 when
        // not.
        const std::int64_t base = it != TemporaryItems.end() && expand ? it->second : NowSeconds();
        TemporaryItems[itemId] = base + seconds;
    }
    // An absolute expiry; when expanding, the later of the stored and the given one stays.
    void AddTemporaryItem(const std::string& itemId, const DateTime& expires, bool expand) {
        const std::int64_t seconds = UnixSeconds(expires);
        const auto it = TemporaryItems.find(itemId);
        // With 1060 stored and 1040 given, expanding keeps 1060, while not expanding overwrites it
        // with 1040.
        TemporaryItems[itemId] = it != TemporaryItems.end() && expand ? std::max(it->second, seconds) : seconds;
    }
    bool RemoveTemporaryItem(const TempItem& item) override { return TemporaryItems.erase(item.ItemId) > 0; }
    // Sets the expiry to 0 instead of erasing, so the id stays in GetTemporaryItems with no time
    // left. The TempItem overload erases the entry and reports whether there was one.
    void RemoveTemporaryItem(const std::string& itemId) { TemporaryItems[itemId] = 0; }
    const std::vector<TempItem>& GetTemporaryItems() const override {
        tempView_.clear();
        for (const auto& [id, expires] : TemporaryItems) tempView_.push_back(TempItem{id, expires});
        return tempView_;
    }
    DateTime GetTemporaryItemExpires(const TempItem& item) const override {
        const auto it = TemporaryItems.find(item.ItemId);
        // An unknown item reads as expiring right now, which agrees with the 0 seconds
        // GetTemporaryItemExpiresIn gives for it.
        if (it == TemporaryItems.end()) return DateTime::UtcNow();
        return DateTime(DateTime::kUnixEpochTicks + it->second * DateTime::kTicksPerSecond, DateTimeKind::Utc);
    }
    double GetTemporaryItemExpiresIn(const TempItem& item) const override {
        const auto it = TemporaryItems.find(item.ItemId);
        if (it == TemporaryItems.end()) return 0;
        // Never negative: an expiry already in the past gives 0.
        return static_cast<double>(std::max<std::int64_t>(0, it->second - NowSeconds()));
    }
    bool IsHook(const std::string&) const override { return false; }
    IInventoryHookHandler* GetHookHandler(const std::string&) const override { return nullptr; }
    // Capacities are kept, so limits set up by a test survive the clearing.
    void ClearInventory() {
        Items.clear();
        TemporaryItems.clear();
    }

private:
    static std::int64_t UnixSeconds(const DateTime& time) {
        // Integer division drops the fraction: 1.9 seconds after the epoch becomes 1. Expiries
        // therefore have whole-second precision.
        return (time.Ticks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
    }
    static std::int64_t NowSeconds() { return UnixSeconds(DateTime::UtcNow()); }

    // Mutable because the const getters rebuild these lists to have something to return by
    // reference.
    mutable std::vector<Item> itemsView_;
    mutable std::vector<TempItem> tempView_;
    Event<> inventoryChanged_;
    Event<const std::string&, int> itemAdded_;
    Event<const std::string&, int> itemRemoved_;
    Event<const std::string&, int> tempItemAdded_;
    Event<const std::string&> tempItemRemoved_;
};

}  // namespace Tarrow::Modules::Inventory
