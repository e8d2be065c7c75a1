/*
 * Puts itself on the current game event bus at Awake and takes itself off in OnDestroy; without a
 * bus either step does nothing.
 */
#include "ui_toolkit/Audio/GameSoundHandler.h"

#include "ui_toolkit/Services/IGameEventBus.h"

namespace UiToolkit {

void GameSoundHandler::Awake() {
    if (IGameEventBus* bus = IGameEventBus::Current()) bus->Subscribe(*this);
}

void GameSoundHandler::OnDestroy() {
    if (IGameEventBus* bus = IGameEventBus::Current()) bus->Unsubscribe(*this);
}

}  // namespace UiToolkit
