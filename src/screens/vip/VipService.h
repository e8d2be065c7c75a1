#pragma once
// The VIP service the screens read: the one put in the service locator (tests), else the module itself,
// but only while VIP is switched on in the app's declination (the module is made on first access).
#include "Tarrow/Modules/VipStatus/IVipStatus.h"

namespace Hearts {

class VipService {
public:
    static Tarrow::Modules::VipStatus::IVipStatus* Current();
    // Current and Ready (a Warning does not count).
    static bool IsReady();
};

}  // namespace Hearts
