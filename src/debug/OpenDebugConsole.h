#pragma once
// Opens the standalone console when its scene starts; without a console it only says so.

#include "engine/Component.h"

namespace Hearts {

class OpenDebugConsole : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.OpenDebugConsole")

protected:
    void Start() override;
};

}  // namespace Hearts
