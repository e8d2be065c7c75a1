#pragma once
// The input of the slot algorithm: the row's cross-axis placement, one child's size, the span on the main
// axis and how main and cross coordinates become a world point.

#include <functional>

#include "engine/Math/Vector2.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutAlignment.h"

namespace UiToolkit {

struct SpriteWorldContainer {
    float Anchor = 0;
    float ContentPivot = 0;
    float WorldMin = 0;
    float WorldMax = 0;
    float ElementSize = 0;
    float ElementNormalSize = 0;
    float NormalStartPos = 0;
    float NormalEndPos = 0;
    SpriteLayoutAlignment ContentNormalAlignment = SpriteLayoutAlignment::Center;
    bool UseMaximumFreeSpace = false;
    // (cross, main) -> world (x, y)
    std::function<Engine::Vector2(float, float)> ConvertToWorldPosition;
};

}  // namespace UiToolkit
