#pragma once
// Base of the handlers that grant one of their listed items the player does not own yet.
#include <optional>
#include <vector>

#include "Tarrow/Modules/Inventory/IInventory.h"
#include "Tarrow/Modules/Inventory/InventoryHookItemsData.h"

namespace Tarrow::Modules::Inventory {

class InventoryHookItemsHandler : public IInventoryHookHandler {
public:
    using Data = InventoryHookItemsData;

    void SetHookConfig(const HookConfig& config) override;
    void Apply(IInventory& inventory) override;

    const std::optional<Data>& GetData() const { return data; }
    // The listed items the inventory holds neither timed nor counted, in list order.
    std::vector<ItemConfig> NotOwned(const IInventory& inventory) const;

protected:
    virtual const ItemConfig& Choose(const std::vector<ItemConfig>& candidates) = 0;

    std::optional<Data> data;
};

}  // namespace Tarrow::Modules::Inventory
