/*
 * Finds the item that a hook id stands for at this moment, without applying the hook.
 * GetItemFromHook takes the inventory from Current, looks up the handler for the id and asks it in
 * the way its concrete type allows.
 */
#include "game/items/InventoryHelper.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Inventory/InventoryHookFirstNotExist.h"
#include "game/items/InventoryHookAnyBackground.h"

namespace Hearts {

using namespace Tarrow::Modules::Inventory;

IInventory* InventoryHelper::Current() {
    if (IInventory* registered = Tarrow::ServiceLocator<IInventory>::Instance().get()) return registered;
    return Inventory::Instance();
}

std::optional<ItemConfig> InventoryHelper::GetItemFromHook(const std::string& itemHookId) {
    const IInventory* inventory = Current();
    if (!inventory || itemHookId.empty()) return std::nullopt;
    IInventoryHookHandler* handler = inventory->GetHookHandler(itemHookId);
    // A null handler fails both casts, so it ends in no value, as does a handler of another kind.
    if (auto* first = dynamic_cast<InventoryHookFirstNotExist*>(handler)) {
        const auto candidates = first->NotOwned(*inventory);
        if (candidates.empty()) return std::nullopt;
        return candidates.front();
    }
    if (auto* background = dynamic_cast<InventoryHookAnyBackground*>(handler)) return background->GetFirstItem(*inventory);
    return std::nullopt;
}

}  // namespace Hearts
