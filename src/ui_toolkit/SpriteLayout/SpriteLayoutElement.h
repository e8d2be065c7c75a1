#pragma once
// A laid-out child's share of a slot and its lift off the row; card animations change both.

#include "engine/Component.h"
#include "engine/Math/Vector2.h"

namespace UiToolkit {

class SpriteLayoutElement final : public Engine::Component {
    ENGINE_TYPE_NAME("UiToolkit.SpriteLayoutElement")

public:
    // 1 is a whole element step; 0.7 overlaps the next child by 30 %.
    float SizeWeight = 1;
    Engine::Vector2 Offset;
};

}  // namespace UiToolkit
