/*
 * Gives read access to a unit's loading state and last times.
 */
#pragma once

#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/LoadingState.h"

namespace Tarrow::Modules::Advertisement::Mediation::Api::AdUnits {

class ILoadingStateContainer {
public:
    virtual ~ILoadingStateContainer() = default;
    virtual Implementation::Units::LoadingState LoadingState() const = 0;
    // A reference into the container, not a copy: it must not outlive it.
    virtual const Implementation::Units::LastTimesMap& LastTimesMap() const = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Api::AdUnits
