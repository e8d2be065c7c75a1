/*
 * Builds the starting map from one default date-time, so looking up any state but None finds an
 * entry before the first load.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/LoadingState.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

LastTimesMap NewLastTimesMap() {
    const DateTime smallest{};
    return {{LoadingState::Requested, smallest},
            {LoadingState::Failed, smallest},
            {LoadingState::Loaded, smallest}};
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
