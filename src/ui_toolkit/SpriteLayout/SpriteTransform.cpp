/*
 * Recomputes the sprite's x and y from the view on each Update, so camera changes are followed; z
 * is kept.
 */
#include "ui_toolkit/SpriteLayout/SpriteTransform.h"

#include "engine/World/Transform.h"
#include "ui_toolkit/SpriteLayout/SpriteTransformHelper.h"

namespace UiToolkit {

void SpriteTransform::Awake() {
    sprite_ = GetComponent<Engine::SpriteRenderer>();
}

void SpriteTransform::Update() {
    using Helper = SpriteTransformHelper;
    Engine::SpriteRenderer* renderer = sprite_.Get();
    if (!renderer) return;
    const float w = Helper::WorldWidth(*renderer);
    const float h = Helper::WorldHeight(*renderer);
    // A renderer without a sprite has already thrown in WorldWidth. Up is passed as the minimum
    // for y, so a positive Offset.y still moves up.
    const float x = Helper::WorldPos(Anchor.x, Pivot.x, Helper::Left(), Helper::Right(), w) + Offset.x;
    const float y = Helper::WorldPos(Anchor.y, Pivot.y, Helper::Up(), Helper::Down(), h) + Offset.y;
    auto& transform = Engine::Transform::Of(Owner());
    transform.SetPosition({x, y, transform.Position().z});
}

}  // namespace UiToolkit
