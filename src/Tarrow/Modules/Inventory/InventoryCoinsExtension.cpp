/*
 * Reads and changes the coin balance through the inventory's ordinary item calls.
 */
#include "InventoryCoinsExtension.h"

namespace Tarrow::Modules::Inventory {

int InventoryCoinsExtension::GetCoins(const IInventory& inventory) {
    return inventory.GetItemsCount(CoinsItemId);
}

void InventoryCoinsExtension::AddCoins(IInventory& inventory, int amount) {
    inventory.AddItem(CoinsItemId, amount);
}

bool InventoryCoinsExtension::IsEnoughCoins(const IInventory& inventory, int amount) {
    return GetCoins(inventory) >= amount;
}

bool InventoryCoinsExtension::SpendCoins(IInventory& inventory, int amount) {
    // The balance test must come first: with 50 coins and a price of 80, && stops before
    // RemoveItem and the result is false.
    return IsEnoughCoins(inventory, amount) && inventory.RemoveItem(CoinsItemId, amount);
}

}  // namespace Tarrow::Modules::Inventory
