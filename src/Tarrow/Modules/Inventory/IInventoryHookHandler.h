#pragma once
// A hook handler: runs in place of storing a hooked item id and grants something else.
#include "Tarrow/Modules/Inventory/HookConfig.h"

namespace Tarrow::Modules::Inventory {

class IInventory;

class IInventoryHookHandler {
public:
    virtual ~IInventoryHookHandler() = default;
    virtual void SetHookConfig(const HookConfig& config) = 0;
    virtual void Apply(IInventory& inventory) = 0;
};

}  // namespace Tarrow::Modules::Inventory
