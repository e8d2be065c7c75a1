/*
 * Refuses every visibility request with false, whether to show or to hide, and leaves only a
 * breadcrumb behind.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyBanner.h"

#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units::Empty {

bool EmptyBanner::SetVisibility(bool) {
    Debug::LogBreadcrumb("EmptyBanner SetVisibility");
    return false;
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units::Empty
