#pragma once
// The library's store of virtual goods: counted items and timed items by string id.
#include <string>
#include <vector>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/Inventory/IInventoryHookHandler.h"
#include "Tarrow/Modules/Inventory/Item.h"
#include "Tarrow/Modules/Inventory/ItemConfig.h"
#include "Tarrow/Modules/Inventory/TempItem.h"
#include "Tarrow/Time/DateTime.h"

namespace Tarrow::Modules::Inventory {

class IInventory {
public:
    virtual ~IInventory() = default;

    // After every saved change, configuration application and cloud merge.
    virtual Event<>& InventoryChanged() = 0;
    // (item id, count actually added)
    virtual Event<const std::string&, int>& ItemAdded() = 0;
    virtual Event<const std::string&, int>& ItemRemoved() = 0;
    // (item id, seconds added)
    virtual Event<const std::string&, int>& TempItemAdded() = 0;
    // Not raised when a timed item expires.
    virtual Event<const std::string&>& TempItemRemoved() = 0;

    virtual void AddItemConfig(const ItemConfig& itemConfig) = 0;
    virtual void AddItem(const std::string& itemId, int count) = 0;
    virtual bool RemoveItem(const std::string& itemId, int count) = 0;
    // A payment and its goods; a store that saves each change alone does the two one after the other.
    virtual bool Exchange(const std::string& spendId, int spendCount, const std::string& grantId, int grantCount) {
        if (GetItemsCount(spendId) < spendCount || !RemoveItem(spendId, spendCount)) return false;
        AddItem(grantId, grantCount);
        return true;
    }
    virtual int GetItemsCount(const std::string& itemId) const = 0;
    virtual int GetItemsCapacity(const std::string& itemId) const = 0;
    virtual const std::vector<Item>& GetItems() const = 0;
    virtual void AddTemporaryItem(const std::string& itemId, int seconds, bool expandExisting) = 0;
    virtual bool RemoveTemporaryItem(const TempItem& item) = 0;
    virtual const std::vector<TempItem>& GetTemporaryItems() const = 0;
    virtual DateTime GetTemporaryItemExpires(const TempItem& item) const = 0;
    // Seconds left; zero or negative once expired.
    virtual double GetTemporaryItemExpiresIn(const TempItem& item) const = 0;
    virtual bool IsHook(const std::string& itemId) const = 0;
    // None when no handler is installed for the id.
    virtual IInventoryHookHandler* GetHookHandler(const std::string& itemId) const = 0;
};

}  // namespace Tarrow::Modules::Inventory
