#pragma once
// Pins a transform to an anchored point of the view every frame. Anchor y 0 is the bottom edge.

#include "engine/Component.h"
#include "engine/Math/Vector2.h"

namespace UiToolkit {

class AnchorTransform final : public Engine::Component {
    ENGINE_TYPE_NAME("UiToolkit.AnchorTransform")

public:
    Engine::Vector2 Anchor{0.5f, 0.5f};
    Engine::Vector2 Offset;

protected:
    void Update() override;
};

}  // namespace UiToolkit
