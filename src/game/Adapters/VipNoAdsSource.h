#pragma once
// The layout switching's view of the VIP service: the no-ads perk and the VIP-granted event.
#include "ui_toolkit/Services/IVipNoAdsSource.h"

namespace Hearts {

class VipNoAdsSource : public UiToolkit::IVipNoAdsSource {
public:
    bool IsNoAds() const override;
    // Nothing once the app is quitting and no service can be had.
    void SubscribeVipGranted(std::function<void(const std::string&)> listener) override;
};

}  // namespace Hearts
