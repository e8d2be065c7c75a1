/*
 * Without a VIP service the perk reads as false and a listener is dropped with no log line;
 * otherwise the listener goes to the service's own event.
 */
#include "game/Adapters/VipNoAdsSource.h"

#include "Tarrow/Modules/VipStatus/VipStatus.h"

namespace Hearts {

using Tarrow::Modules::VipStatus::VipStatus;

bool VipNoAdsSource::IsNoAds() const {
    const VipStatus* vip = VipStatus::Instance();
    return vip && vip->IsNoAds();
}

void VipNoAdsSource::SubscribeVipGranted(std::function<void(const std::string&)> listener) {
    if (VipStatus* vip = VipStatus::Instance()) vip->OnVipGranted().Subscribe(std::move(listener));
}

}  // namespace Hearts
