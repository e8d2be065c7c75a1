/*
 * Adds a full-screen show to the common unit; the callback for the close is handed over with each
 * show.
 */
#pragma once

#include <functional>
#include <string>

#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IAdMediationUnit.h"

namespace Tarrow::Modules::Advertisement::Mediation::Api::AdUnits {

class IInterstitialUnit : public virtual IAdMediationUnit {
public:
    virtual std::string LatestAdResponseInfo() const = 0;
    // True when an ad is being shown.
    virtual bool Show(std::function<void()> onCloseInterstitial) = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Api::AdUnits
