#pragma once
// Theme kinds of item ids, from the game configuration, and the coin store's prices; the price list
// "price_list_regular" decides which theme items are offered and which only VIP players may use.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Tarrow/Modules/Store/PriceList.h"
#include "game/items/ThemeItemType.h"

namespace Hearts {

class GameConfigItems;

class StoreHelper {
public:
    static constexpr const char* RegularPriceList = "price_list_regular";

    // No value for an id that no theme list holds. The first call fixes the kinds for the process.
    static std::optional<ThemeItemType> GetThemeItemType(const std::string& itemId);
    static const Tarrow::Modules::Store::PriceList* GetPriceList(std::string_view priceListId);
    static const Tarrow::Modules::Store::PriceEntry* GetItemPrice(std::string_view priceListId,
                                                                  std::string_view itemId);
    static bool IsForVipOnly(std::string_view priceListId, const std::string& itemId);
    static bool IsEnoughCoins(std::string_view priceListId, std::string_view itemId);

    // Tests start each case from an empty cache.
    static void ResetCacheForTests() { Cache().clear(); }

private:
    static std::map<std::string, ThemeItemType, std::less<>>& Cache();
    static void FillCache(const GameConfigItems& items);
};

}  // namespace Hearts
