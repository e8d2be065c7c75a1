/*
 * Adds a rewarded show to the common unit; the callbacks for one show travel together, by value,
 * so the unit gets a bundle of its own.
 */
#pragma once

#include <string>

#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IAdMediationUnit.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/RewardedAdCallbacks.h"

namespace Tarrow::Modules::Advertisement::Mediation::Api::AdUnits {

class IRewardedUnit : public virtual IAdMediationUnit {
public:
    virtual std::string MediationAdapterClassName() const = 0;
    virtual bool Show(Implementation::Units::RewardedAdCallbacks rewardedAdCallbacks) = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Api::AdUnits
