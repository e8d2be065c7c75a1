/*
 * With no current inventory the item counts as absent, and a listener is dropped after a logged
 * warning instead of being queued. A listener stays with the inventory that was current when it
 * subscribed.
 */
#include "game/Adapters/InventoryNoAdsSource.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Inventory/InventoryAdsExtension.h"
#include "game/items/InventoryHelper.h"

namespace Hearts {

bool InventoryNoAdsSource::HasNoAdsItem() const {
    const auto* inventory = InventoryHelper::Current();
    return inventory && Tarrow::Helpers::InventoryAdsExtension::HasNoAdsItem(*inventory);
}

void InventoryNoAdsSource::SubscribeInventoryChanged(std::function<void()> listener) {
    auto* inventory = InventoryHelper::Current();
    if (!inventory) {
        Tarrow::Debug::LogWarning("InventoryNoAdsSource: no inventory to follow yet");
        return;
    }
    inventory->InventoryChanged().Subscribe(std::move(listener));
}

}  // namespace Hearts
