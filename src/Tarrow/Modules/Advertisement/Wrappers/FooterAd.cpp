/*
 * Stores the footer's unit before following the bans, so the ban handlers can find it.
 */
#include "Tarrow/Modules/Advertisement/Wrappers/FooterAd.h"

namespace Tarrow::Modules::Advertisement::Wrappers {

void FooterAd::Initialize(Mediation::Api::AdUnits::IBannerUnit* unit) {
    _bannerUnit = unit;
    ABannerAd::Initialize();
}

}  // namespace Tarrow::Modules::Advertisement::Wrappers
