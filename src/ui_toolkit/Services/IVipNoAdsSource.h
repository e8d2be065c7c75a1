#pragma once
// What the layout switching needs of the VIP service: the no-ads perk and the VIP-granted event. The VIP
// service's adapter fills ServiceLocator<IVipNoAdsSource> once the service exists.

#include <functional>
#include <string>

namespace UiToolkit {

class IVipNoAdsSource {
public:
    virtual ~IVipNoAdsSource() = default;
    virtual bool IsNoAds() const = 0;
    // Adds a listener of VIP grants (the plan's product id); listeners are never removed.
    virtual void SubscribeVipGranted(std::function<void(const std::string&)> listener) = 0;
};

}  // namespace UiToolkit
