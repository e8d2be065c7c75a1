#pragma once
// The harness panels' immediate-mode look: the default skin at a size a phone screen can be read at.

#include "engine/Gui/GuiSkin.h"

namespace Hearts {

class HarnessSkin {
public:
    static constexpr float Scale = 2.0f;
    static Engine::Gui::GuiSkin Large();
};

}  // namespace Hearts
