/*
 * Listens on the game event bus from Awake to OnDestroy and asks the GameController for a new game
 * when the end-of-game panel is reported visible. Hiding the panel does nothing, and without a
 * controller the request is dropped.
 */
#include "game/session/QVLibWrapperChallenges.h"

#include "game/session/GameController.h"
#include "game/Events/GameEventsDispatcher.h"

namespace Hearts {

void QVLibWrapperChallenges::Awake() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Subscribe(*this);
}

void QVLibWrapperChallenges::OnDestroy() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
}

void QVLibWrapperChallenges::OnEndGamePanelShow(bool visible) {
    if (visible) OnChallengeStart();
}

void QVLibWrapperChallenges::OnChallengeStart() {
    if (auto* controller = GameController::Instance()) controller->StartGame();
}

}  // namespace Hearts
