/*
 * Static helpers that treat the coin balance as an item count, so the inventory holds the balance
 * and nothing has to be kept in step with it.
 */
#pragma once
// Coins are the counted item "item_coin".
#include "Tarrow/Modules/Inventory/IInventory.h"

namespace Tarrow::Modules::Inventory {

class InventoryCoinsExtension {
public:
    static constexpr const char* CoinsItemId = "item_coin";

    static int GetCoins(const IInventory& inventory);
    static void AddCoins(IInventory& inventory, int amount);
    static bool IsEnoughCoins(const IInventory& inventory, int amount);
    static bool SpendCoins(IInventory& inventory, int amount);
};

}  // namespace Tarrow::Modules::Inventory
