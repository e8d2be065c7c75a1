#pragma once
// A footer-type banner unit as the module's wrappers drive it.

#include <string>

#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IAdMediationUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/IAdTypeSizeInfo.h"

namespace Tarrow::Modules::Advertisement::Mediation::Api::AdUnits {

class IBannerUnit : public virtual IAdTypeSizeInfo, public virtual IAdMediationUnit {
public:
    virtual bool CurrentlyVisible() const = 0;
    virtual std::string LatestAdResponseInfo() const = 0;
    virtual void SetPositionToTop() = 0;
    virtual void SetPositionToBottom() = 0;
    // False when the visibility did not change.
    virtual bool SetVisibility(bool setToVisible) = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Api::AdUnits
