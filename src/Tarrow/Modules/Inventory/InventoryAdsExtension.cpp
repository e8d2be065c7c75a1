/*
 * Checks, grants and removes the four ad-removing items by passing fixed ids through three small
 * helpers. A check accepts a timed or a counted holding, while the plain add and remove calls look
 * at the count alone. Timed entries have their own pair of calls and are handled here for
 * item_no_ads only. No state is kept between calls: everything is read from and written to the
 * inventory passed in.
 */
#include "InventoryAdsExtension.h"

#include <vector>

#include "Tarrow/Modules/Inventory/InventoryExtension.h"

namespace Tarrow::Helpers {

using Modules::Inventory::InventoryExtension;
using Modules::Inventory::TempItem;

namespace {

// Each check asks about its own id. Holding item_no_ads does not make HasNoFootersItem true, so a
// caller wanting the combined effect must test both.
bool Held(const InventoryAdsExtension::IInventory& inventory, const char* itemId) {
    return InventoryExtension::HasTemporaryOrPersistentItem(inventory, itemId);
}

// Tests the count rather than Held, so a running timed entry does not block a permanent grant.
void AddOne(InventoryAdsExtension::IInventory& inventory, const char* itemId) {
    if (inventory.GetItemsCount(itemId) == 0) inventory.AddItem(itemId, 1);
}

// RemoveItem needs an amount, so the count is read first: 3 counted means 3 removed, and at 0 the
// inventory is not called.
void RemoveCounted(InventoryAdsExtension::IInventory& inventory, const char* itemId) {
    const int count = inventory.GetItemsCount(itemId);
    if (count > 0) inventory.RemoveItem(itemId, count);
}

}  // namespace

bool InventoryAdsExtension::HasNoAdsItem(const IInventory& inventory) {
    return Held(inventory, ItemNoAds);
}
bool InventoryAdsExtension::HasNoFootersItem(const IInventory& inventory) {
    return Held(inventory, ItemNoFooters);
}
bool InventoryAdsExtension::HasNoMrecsItem(const IInventory& inventory) {
    return Held(inventory, ItemNoMrecs);
}
bool InventoryAdsExtension::HasNoInterstitialsItem(const IInventory& inventory) {
    return Held(inventory, ItemNoInterstitials);
}

void InventoryAdsExtension::AddNoAdsItem(IInventory& inventory) {
    AddOne(inventory, ItemNoAds);
}
void InventoryAdsExtension::AddNoFootersItem(IInventory& inventory) {
    AddOne(inventory, ItemNoFooters);
}
void InventoryAdsExtension::AddNoMrecsItem(IInventory& inventory) {
    AddOne(inventory, ItemNoMrecs);
}
void InventoryAdsExtension::AddNoInterstitialsItem(IInventory& inventory) {
    AddOne(inventory, ItemNoInterstitials);
}

void InventoryAdsExtension::RemoveNoAdsItem(IInventory& inventory) {
    RemoveCounted(inventory, ItemNoAds);
}
void InventoryAdsExtension::RemoveNoFootersItem(IInventory& inventory) {
    RemoveCounted(inventory, ItemNoFooters);
}
void InventoryAdsExtension::RemoveNoMrecsItem(IInventory& inventory) {
    RemoveCounted(inventory, ItemNoMrecs);
}
void InventoryAdsExtension::RemoveNoInterstitialsItem(IInventory& inventory) {
    RemoveCounted(inventory, ItemNoInterstitials);
}

void InventoryAdsExtension::AddTemporaryNoAdsItem(IInventory& inventory) {
    inventory.AddTemporaryItem(ItemNoAds, ItemNoAdsExpirationSeconds, true);
}

void InventoryAdsExtension::RemoveTemporaryNoAdsItem(IInventory& inventory) {
    // A copy: each removal changes the inventory's own list.
    std::vector<TempItem> held;
    // Expired entries are passed over and not handed to RemoveTemporaryItem.
    for (const TempItem& item : inventory.GetTemporaryItems())
        if (item.ItemId == ItemNoAds && InventoryExtension::IsItemNotExpired(inventory, item))
            held.push_back(item);
    for (const TempItem& item : held) inventory.RemoveTemporaryItem(item);
}

bool InventoryAdsExtension::IsAnyNoAdsItem(const std::string& itemId) {
    // The left side is a std::string, so each test compares text; two const char pointers would
    // compare addresses.
    return itemId == ItemNoAds || itemId == ItemNoFooters || itemId == ItemNoMrecs ||
           itemId == ItemNoInterstitials;
}

}  // namespace Tarrow::Helpers
