/*
 * Forwards round events from the game's dispatcher to the library's event manager, from Awake
 * until OnDestroy.
 */
#include "game/session/CustomEventsHandler.h"

#include "Tarrow/Events/EventManager.h"
#include "game/Events/GameEventsDispatcher.h"

namespace Hearts {

void CustomEventsHandler::Awake() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Subscribe(*this);
}

void CustomEventsHandler::OnDestroy() {
    // The dispatcher may already be gone when the scene closes, hence the null test.
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
}

void CustomEventsHandler::OnRoundStart() {
    Tarrow::EventManager::Instance().EmitGameRoundStarted();
}

void CustomEventsHandler::OnRoundFinish() {
    Tarrow::EventManager::Instance().EmitGameRoundFinished();
}

}  // namespace Hearts
