/*
 * Common base of the ad units, where destroying the ad is a step apart from deleting the object.
 */
#pragma once

#include <string>

namespace Tarrow::Modules::Advertisement::Mediation::Api::AdUnits {

class IAdMediationUnit {
public:
    virtual ~IAdMediationUnit() = default;
    virtual std::string AdUnitId() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual void DestroyAdUnit() = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Api::AdUnits
