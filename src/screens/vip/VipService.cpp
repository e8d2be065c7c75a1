/*
 * Finds the VIP service anew on every call, so callers see a change of service or readiness at
 * once and must expect null.
 */
#include "screens/vip/VipService.h"

#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/VipStatus/VipStatus.h"

namespace Hearts {

using Tarrow::Modules::VipStatus::IVipStatus;

IVipStatus* VipService::Current() {
    // A located service wins even where VIP is switched off.
    if (auto* located = Tarrow::ServiceLocator<IVipStatus>::Instance().get()) return located;
    const auto* declination = Tarrow::AppDeclinationManager::Instance();
    // Checked before Instance, whose first call creates the module.
    if (!declination || !declination->GetDeclinationForCurrentPlatform().VipEnabled) return nullptr;
    return Tarrow::Modules::VipStatus::VipStatus::Instance();
}

bool VipService::IsReady() {
    const auto* vip = Current();
    return vip && vip->Status() == Tarrow::ModuleStatus::Ready;
}

}  // namespace Hearts
