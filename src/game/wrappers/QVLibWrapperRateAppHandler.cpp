/*
 * Subscribes to the game event bus from Awake to OnDestroy and, when the end-of-round panel is
 * shown, emits the library's signal that the user may be distracted. Hiding the panel does
 * nothing.
 */
#include "game/wrappers/QVLibWrapperRateAppHandler.h"

#include <exception>

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/HandledException.h"
#include "game/Events/GameEventsDispatcher.h"

namespace Hearts {

void QVLibWrapperRateAppHandler::Awake() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Subscribe(*this);
}

void QVLibWrapperRateAppHandler::OnDestroy() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
}

void QVLibWrapperRateAppHandler::OnEndRoundPanelShow(bool visible) {
    if (!visible) return;
    try {
        // Runs inside the panel's event call, so an uncaught exception would reach whoever raised
        // the event.
        Tarrow::EventManager::Instance().EmitOnCanDistractUser();
    } catch (...) {
        Tarrow::Debug::LogHandledException(
            Tarrow::HandledException(this, std::current_exception(), "A queued prompt failed at the end of the round"));
    }
}

}  // namespace Hearts
