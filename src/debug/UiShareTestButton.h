#pragma once
// A developer's share button: a press shares the game with the configured texts and no picture.

#include "engine/Component.h"

namespace Hearts {

class UiShareTestButton : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiShareTestButton")

protected:
    void Awake() override;
};

}  // namespace Hearts
