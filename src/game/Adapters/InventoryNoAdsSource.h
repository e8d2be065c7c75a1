#pragma once
// The layout switching's view of the inventory: the no-ads pass and the change event, read from the
// inventory the game works with at each call.
#include "ui_toolkit/Services/INoAdsItemSource.h"

namespace Hearts {

class InventoryNoAdsSource : public UiToolkit::INoAdsItemSource {
public:
    bool HasNoAdsItem() const override;
    // Nothing while no inventory exists yet: register this source once the inventory has started.
    void SubscribeInventoryChanged(std::function<void()> listener) override;
};

}  // namespace Hearts
