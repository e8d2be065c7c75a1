/*
 * Picks the first table background in catalogue order that the inventory lacks. Register adds a
 * factory under the hook's name, SetHookConfig parses the duration, and Apply adds what
 * GetFirstItem picks. GetFirstItem itself adds nothing, so it can also be used to preview the
 * grant.
 */
#include "game/items/InventoryHookAnyBackground.h"

#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Inventory/InventoryExtension.h"
#include "game/record/GameData.h"

namespace Hearts {

using Tarrow::Modules::Inventory::IInventory;
using GrantConfig = Tarrow::Modules::Inventory::ItemConfig;

void InventoryHookAnyBackground::Register() {
    // The static's initialiser runs the lambda on the first call only, even if several threads
    // arrive together.
    static const bool registered = [] {
        Tarrow::Modules::Inventory::Inventory::RegisterHookHandler(
            Hook, [] { return std::make_unique<InventoryHookAnyBackground>(); });
        return true;
    }();
    (void)registered;
}

void InventoryHookAnyBackground::SetHookConfig(const Tarrow::Modules::Inventory::HookConfig& config) {
    data = Tarrow::DataCacheLite::Deserialize<Data>(config.Data);
}

std::optional<GrantConfig> InventoryHookAnyBackground::GetFirstItem(const IInventory& inventory) const {
    const GameData* game = GameData::Instance();
    if (!game) return std::nullopt;
    for (const auto& background : game->Config.Items.Backgrounds) {
        // A background held only for a time counts as held and is passed over.
        if (Tarrow::Modules::Inventory::InventoryExtension::HasTemporaryOrPersistentItem(inventory,
                                                                                        background.ItemId))
            continue;
        GrantConfig item;
        item.ItemId = background.ItemId;
        item.Seconds = data ? data->Seconds : 0;
        return item;
    }
    return std::nullopt;
}

void InventoryHookAnyBackground::Apply(IInventory& inventory) {
    // Without parsed settings nothing is granted, though GetFirstItem can still name an item, with
    // Seconds 0.
    if (!data) return;
    if (auto item = GetFirstItem(inventory)) inventory.AddItemConfig(*item);
}

}  // namespace Hearts
