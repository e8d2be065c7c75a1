/*
 * Carries the sprite's local corners into world space.
 */
#include "engine/World/SpriteRenderer.h"

#include "engine/World/Transform.h"

namespace Engine {

std::optional<std::array<Vector3, 4>> SpriteRenderer::WorldCorners() const {
    if (!sprite_) return std::nullopt;
    const auto* transform = GetComponent<Transform>();
    // Without a Transform, local units count as world units.
    const Matrix4 toWorld = transform ? transform->LocalToWorld() : Matrix4::Identity();
    const auto local = sprite_->LocalCorners();
    std::array<Vector3, 4> corners;
    // The sprite is flat at local z = 0, but rotation can give its corners different world depths.
    for (size_t i = 0; i < 4; ++i) corners[i] = toWorld.TransformPoint({local[i].x, local[i].y, 0});
    return corners;
}

}  // namespace Engine
