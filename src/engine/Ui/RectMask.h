#pragma once
// Clips what its subtree draws, and where it takes presses, to this rectangle (scroll view viewports).

#include "engine/Component.h"

namespace Engine::Ui {

class RectMask : public Component {
    ENGINE_TYPE_NAME("Engine.Ui.RectMask")
};

}  // namespace Engine::Ui
