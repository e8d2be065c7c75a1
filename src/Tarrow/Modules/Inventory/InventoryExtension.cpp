/*
 * Answers whether an inventory holds an item, and merges grants into plain lists. An id counts as
 * held with an unexpired timed entry or a positive count; the remaining time comes from the
 * inventory. Each list type has one AddItem that does the merging, and the other overloads forward
 * to it entry by entry.
 */
#include "InventoryExtension.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tarrow::Modules::Inventory {

int InventoryExtension::SaturatingAdd(int a, int b) {
    // Widening one operand makes the whole sum 64-bit, so it cannot overflow before the clamp:
    // 2147483647 + 1 becomes 2147483648 and is then held at 2147483647.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

bool InventoryExtension::IsItemNotExpired(const IInventory& inventory, const TempItem& item) {
    // A remainder of exactly 0 already counts as expired.
    return inventory.GetTemporaryItemExpiresIn(item) > 0;
}

bool InventoryExtension::IsItemExpired(const IInventory& inventory, const TempItem& item) {
    return !IsItemNotExpired(inventory, item);
}

bool InventoryExtension::HasTemporaryItem(const IInventory& inventory, const std::string& itemId) {
    const auto& items = inventory.GetTemporaryItems();
    // The expiry test sits inside the search, so an expired entry does not hide a later running
    // one with the same id.
    return std::any_of(items.begin(), items.end(), [&](const TempItem& item) {
        return item.ItemId == itemId && IsItemNotExpired(inventory, item);
    });
}

bool InventoryExtension::HasTemporaryOrPersistentItem(const IInventory& inventory, const std::string& itemId) {
    return HasTemporaryItem(inventory, itemId) || inventory.GetItemsCount(itemId) > 0;
}

void InventoryExtension::AddItem(std::vector<Item>& items, const std::string& itemId, int count) {
    auto it = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.ItemId == itemId; });
    // Inserting can move the vector's storage, so the iterator is taken again from insert.
    if (it == items.end()) it = items.insert(items.end(), Item{itemId, 0});
    it->Count = SaturatingAdd(it->Count, count);
}

void InventoryExtension::AddItem(std::vector<Item>& items, const Item& item) {
    AddItem(items, item.ItemId, item.Count);
}

void InventoryExtension::AddItems(std::vector<Item>& items, const std::vector<Item>& added) {
    for (const auto& item : added) AddItem(items, item);
}

void InventoryExtension::AddItem(std::vector<ItemConfig>& items, const std::string& itemId, int count, int seconds,
                                 bool expandTime) {
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const ItemConfig& item) { return item.ItemId == itemId; });
    // Starts at 0, not at ItemConfig's default count of 1; otherwise a first grant of 2 would end
    // as 3.
    if (it == items.end()) it = items.insert(items.end(), ItemConfig{itemId, 0, 0, true});
    it->Count = SaturatingAdd(it->Count, count);
    // With 600 seconds listed and 3600 added, expandTime gives 4200; without it the new 3600
    // replaces the 600.
    it->Seconds = expandTime ? SaturatingAdd(it->Seconds, seconds) : seconds;
}

void InventoryExtension::AddItem(std::vector<ItemConfig>& items, const ItemConfig& item) {
    AddItem(items, item.ItemId, item.Count, item.Seconds, item.ExpandTime);
}

void InventoryExtension::AddItems(std::vector<ItemConfig>& items, const std::vector<ItemConfig>& added) {
    for (const auto& item : added) AddItem(items, item);
}

}  // namespace Tarrow::Modules::Inventory
