/*
 * Keeps the controller subscribed to the game event bus from Awake to OnDestroy; a missing
 * dispatcher is skipped both times.
 */
#include "game/wrappers/CrossPromoPopupController.h"

#include "game/Events/GameEventsDispatcher.h"

namespace Hearts {

void CrossPromoPopupController::Awake() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Subscribe(*this);
}

void CrossPromoPopupController::OnDestroy() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
}

}  // namespace Hearts
