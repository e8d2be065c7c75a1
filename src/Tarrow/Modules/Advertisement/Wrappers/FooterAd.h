#pragma once
// The footer banner as the game holds it, pointed by the ad module at the mediation's footer unit after
// every set-up.

#include "Tarrow/Modules/Advertisement/Wrappers/ABannerAd.h"

namespace Tarrow::Modules::Advertisement::Wrappers {

class FooterAd : public ABannerAd {
public:
    static constexpr const char* ErrorFormat = "Error invoking `{0}` of footer ad: {1}";

    FooterAd() : ABannerAd(ErrorFormat) {}

    QVAdType AdType() const override { return QVAdType::Banner; }
    // Points at `unit` (not owned; the mediation's) and follows the bans.
    void Initialize(Mediation::Api::AdUnits::IBannerUnit* unit);

    Mediation::Api::AdUnits::IBannerUnit* BannerUnit() const override { return _bannerUnit; }

private:
    Mediation::Api::AdUnits::IBannerUnit* _bannerUnit = nullptr;
};

}  // namespace Tarrow::Modules::Advertisement::Wrappers
