/*
 * Answers a show with false at once, so a caller whose next step waits in the close action must
 * take it itself.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyInterstitial.h"

#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units::Empty {

bool EmptyInterstitial::Show(std::function<void()>) {
    Debug::LogBreadcrumb("EmptyInterstitial Show");
    return false;
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units::Empty
