/*
 * Picks the object to show from the VIP service's list of active subscriptions. The service's two
 * events only trigger a fresh look at that list; their payload is not used.
 */
#include "screens/themes/UiVipSwitchObject.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/VipStatus/IVipStatus.h"

namespace Hearts {

namespace {

using Tarrow::Modules::VipStatus::IVipStatus;

IVipStatus* VipService() {
    return Tarrow::ServiceLocator<IVipStatus>::Instance().get();
}

}  // namespace

void UiVipSwitchObject::OnEnable() {
    if (auto* vip = VipService()) {
        vip->OnVipGranted().Subscribe({this, "UiVipSwitchObject.OnVipGranted", [this](const std::string&) {
                                           UpdateView();
                                       }});
        vip->OnVipStatusReady().Subscribe({this, "UiVipSwitchObject.OnVipStatusReady", [this] { UpdateView(); }});
    }
    // Drawn at once, as the status may have changed while this was disabled.
    UpdateView();
}

void UiVipSwitchObject::OnDisable() {
    if (auto* vip = VipService()) {
        // The callbacks here are blanks, so owner and name must stay the same as in OnEnable.
        vip->OnVipGranted().Unsubscribe({this, "UiVipSwitchObject.OnVipGranted", [](const std::string&) {}});
        vip->OnVipStatusReady().Unsubscribe({this, "UiVipSwitchObject.OnVipStatusReady", [] {}});
    }
}

void UiVipSwitchObject::UpdateView() {
    const auto* vip = VipService();
    // With no service the player counts as regular.
    const bool isVip = vip && !vip->GetActiveSubscriptions().empty();
    if (auto* object = Vip.Get()) object->SetActive(isVip);
    if (auto* object = Regular.Get()) object->SetActive(!isVip);
}

}  // namespace Hearts
