/*
 * Answers a show with false and a breadcrumb; neither a reward nor a cancellation follows, so the
 * result is the only signal.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyRewarded.h"

#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units::Empty {

bool EmptyRewarded::Show(RewardedAdCallbacks) {
    Debug::LogBreadcrumb("EmptyRewarded Show");
    return false;
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units::Empty
