/*
 * Recomputes x and y from Anchor and Offset on each update and keeps the transform's current z, so
 * depth can be set elsewhere.
 */
#include "ui_toolkit/SpriteLayout/AnchorTransform.h"

#include "engine/World/Transform.h"
#include "ui_toolkit/SpriteLayout/SpriteTransformHelper.h"

namespace UiToolkit {

void AnchorTransform::Update() {
    const Engine::Vector2 anchored = SpriteTransformHelper::WorldPos(Anchor) + Offset;
    auto& transform = Engine::Transform::Of(Owner());
    transform.SetPosition({anchored.x, anchored.y, transform.Position().z});
}

}  // namespace UiToolkit
