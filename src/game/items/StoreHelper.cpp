/*
 * Answers two kinds of question about an item id: which theme kind it has and what it costs. Kinds
 * come from a map filled from the game configuration by the first lookup that finds the game data.
 * Prices are not cached here: each question searches the store's price lists and then the entries
 * of the matching one.
 */
#include "game/items/StoreHelper.h"

#include "Tarrow/Logging/Debug.h"
#include "game/items/InventoryHelper.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Inventory/InventoryCoinsExtension.h"
#include "Tarrow/Modules/Store/Store.h"
#include "game/record/GameData.h"

namespace Hearts {

using Tarrow::Modules::Store::PriceEntry;
using Tarrow::Modules::Store::PriceList;

std::map<std::string, ThemeItemType, std::less<>>& StoreHelper::Cache() {
    static std::map<std::string, ThemeItemType, std::less<>> itemTypesCache;
    return itemTypesCache;
}

void StoreHelper::FillCache(const GameConfigItems& items) {
    auto& cache = Cache();
    // An id in two lists keeps the later kind.
    for (const auto& item : items.Backgrounds) cache[item.ItemId] = ThemeItemType::Backgrounds;
    // The regular and event lists, so the kinds do not depend on whether the merge has run yet.
    for (const auto& item : items.cardBacks) cache[item.ItemId] = ThemeItemType::CardBacks;
    for (const auto& item : items.EventCardBacks) cache[item.ItemId] = ThemeItemType::CardBacks;
    // The last loop wins: an id listed both as a background and as a card face ends up as
    // CardFaces.
    for (const auto& item : items.CardFaces) cache[item.ItemId] = ThemeItemType::CardFaces;
}

std::optional<ThemeItemType> StoreHelper::GetThemeItemType(const std::string& itemId) {
    // An empty map means not filled yet. While the game data is missing, ids get no value and the
    // next call tries again.
    if (Cache().empty())
        if (const GameData* data = GameData::Instance()) FillCache(data->Config.Items);
    const auto it = Cache().find(itemId);
    if (it == Cache().end()) return std::nullopt;
    return it->second;
}

const PriceList* StoreHelper::GetPriceList(std::string_view priceListId) {
    const auto& store = Tarrow::Modules::Store::Store::Instance();
    if (!store) return nullptr;
    for (const auto& list : store->PriceLists())
        if (list.PriceListId == priceListId) return &list;
    return nullptr;
}

const PriceEntry* StoreHelper::GetItemPrice(std::string_view priceListId, std::string_view itemId) {
    const PriceList* list = GetPriceList(priceListId);
    if (!list) return nullptr;
    for (const auto& entry : list->Items)
        if (entry.ItemId == itemId) return &entry;
    return nullptr;
}

bool StoreHelper::IsForVipOnly(std::string_view priceListId, const std::string& itemId) {
    Tarrow::Debug::Log("trying to resolve price for " + itemId);
    const PriceEntry* entry = GetItemPrice(priceListId, itemId);
    // An id without an entry gives false, just like one priced 0; a price of 100 gives true.
    return entry && entry->Price > 0;
}

bool StoreHelper::IsEnoughCoins(std::string_view priceListId, std::string_view itemId) {
    const PriceEntry* entry = GetItemPrice(priceListId, itemId);
    const auto* inventory = InventoryHelper::Current();
    // A missing entry does not count as free: without a price or an inventory the answer is false,
    // while a price of 0 still goes to the coin check.
    return entry && inventory &&
           Tarrow::Modules::Inventory::InventoryCoinsExtension::IsEnoughCoins(*inventory, entry->Price);
}

}  // namespace Hearts
