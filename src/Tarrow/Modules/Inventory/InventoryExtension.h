#pragma once
// Ownership tests over an inventory, and merging grants into item lists.
#include <string>
#include <vector>

#include "Tarrow/Modules/Inventory/IInventory.h"

namespace Tarrow::Modules::Inventory {

class InventoryExtension {
public:
    static bool IsItemNotExpired(const IInventory& inventory, const TempItem& item);
    static bool IsItemExpired(const IInventory& inventory, const TempItem& item);
    static bool HasTemporaryItem(const IInventory& inventory, const std::string& itemId);
    static bool HasTemporaryOrPersistentItem(const IInventory& inventory, const std::string& itemId);

    static void AddItem(std::vector<Item>& items, const std::string& itemId, int count);
    static void AddItem(std::vector<Item>& items, const Item& item);
    static void AddItems(std::vector<Item>& items, const std::vector<Item>& added);

    static void AddItem(std::vector<ItemConfig>& items, const std::string& itemId, int count, int seconds,
                        bool expandTime);
    static void AddItem(std::vector<ItemConfig>& items, const ItemConfig& item);
    static void AddItems(std::vector<ItemConfig>& items, const std::vector<ItemConfig>& added);

    // a + b held at 2147483647 and at the lowest int instead of wrapping.
    static int SaturatingAdd(int a, int b);
};

}  // namespace Tarrow::Modules::Inventory
