#pragma once
// Sits on the game event bus while it lives. It listens to no game event yet, so it plays nothing.

#include "engine/Component.h"

namespace UiToolkit {

class GameSoundHandler : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.GameSoundHandler")

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace UiToolkit
