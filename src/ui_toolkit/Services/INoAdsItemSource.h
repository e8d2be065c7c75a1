#pragma once
// What the layout switching needs of the inventory: whether it holds the no-ads item (timed or counted)
// and its change event. The inventory's adapter fills ServiceLocator<INoAdsItemSource> once it exists.

#include <functional>

namespace UiToolkit {

class INoAdsItemSource {
public:
    virtual ~INoAdsItemSource() = default;
    virtual bool HasNoAdsItem() const = 0;
    // Adds a listener of inventory changes; listeners are never removed.
    virtual void SubscribeInventoryChanged(std::function<void()> listener) = 0;
};

}  // namespace UiToolkit
