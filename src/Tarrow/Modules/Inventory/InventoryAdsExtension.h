#pragma once
// The no-ads items: one removes footer, medium rectangle and interstitials, three others one kind each;
// rewarded videos are never removed by items. An item is held counted (above 0) or as an unexpired timed
// entry. A timed entry that simply expires raises no inventory event.
#include <string>

#include "Tarrow/Modules/Inventory/IInventory.h"

namespace Tarrow::Helpers {

class InventoryAdsExtension {
public:
    using IInventory = Modules::Inventory::IInventory;

    static constexpr const char* ItemNoAds = "item_no_ads";
    static constexpr const char* ItemNoFooters = "item_no_footers";
    static constexpr const char* ItemNoMrecs = "item_no_mrecs";
    static constexpr const char* ItemNoInterstitials = "item_no_interstitials";
    static constexpr int ItemNoAdsExpirationSeconds = 3600;

    static bool HasNoAdsItem(const IInventory& inventory);
    static bool HasNoFootersItem(const IInventory& inventory);
    static bool HasNoMrecsItem(const IInventory& inventory);
    static bool HasNoInterstitialsItem(const IInventory& inventory);

    // One of the item when none is counted; otherwise nothing.
    static void AddNoAdsItem(IInventory& inventory);
    static void AddNoFootersItem(IInventory& inventory);
    static void AddNoMrecsItem(IInventory& inventory);
    static void AddNoInterstitialsItem(IInventory& inventory);

    // The whole counted amount; timed entries stay.
    static void RemoveNoAdsItem(IInventory& inventory);
    static void RemoveNoFootersItem(IInventory& inventory);
    static void RemoveNoMrecsItem(IInventory& inventory);
    static void RemoveNoInterstitialsItem(IInventory& inventory);

    // A timed "item_no_ads" of an hour; an existing timed entry is extended by the hour instead.
    static void AddTemporaryNoAdsItem(IInventory& inventory);
    // Every unexpired timed "item_no_ads".
    static void RemoveTemporaryNoAdsItem(IInventory& inventory);

    // Exactly one of the four ids, case-sensitive.
    static bool IsAnyNoAdsItem(const std::string& itemId);
};

}  // namespace Tarrow::Helpers
