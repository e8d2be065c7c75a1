#include "engine/World/BoxCollider2D.h"

#include <cmath>

#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"

namespace Engine {

void BoxCollider2D::Awake() {
    if (size_.x != 0 || size_.y != 0) return;
    const auto* renderer = GetComponent<SpriteRenderer>();
    if (renderer && renderer->GetSprite()) {
        const Sprite& sprite = *renderer->GetSprite();
        const auto corners = sprite.LocalCorners();
        size_ = {sprite.WorldWidth(), sprite.WorldHeight()};
        offset_ = {(corners[0].x + corners[1].x) / 2, (corners[0].y + corners[3].y) / 2};
    } else {
        size_ = {1, 1};
    }
}

std::optional<Vector3> BoxCollider2D::Hit(Vector2 worldPoint) const {
    const auto* transform = GetComponent<Transform>();
    const Matrix4 m = transform ? transform->LocalToWorld() : Matrix4::Identity();
    // Solve m · (u, v, 0) = (x, y, z) for u, v from the x and y rows; z follows.
    const float a = m.At(0, 0), b = m.At(0, 1), c = m.At(1, 0), d = m.At(1, 1);
    const float det = a * d - b * c;
    // Edge-on (or scaled to nothing): the box covers no area on screen.
    const float scale = m.TransformVector({1, 0, 0}).Length() * m.TransformVector({0, 1, 0}).Length();
    if (!(std::abs(det) > 1e-5f * scale)) return std::nullopt;
    const float px = worldPoint.x - m.At(0, 3), py = worldPoint.y - m.At(1, 3);
    const float u = (d * px - b * py) / det;
    const float v = (a * py - c * px) / det;
    if (std::abs(u - offset_.x) > size_.x / 2 || std::abs(v - offset_.y) > size_.y / 2) return std::nullopt;
    return m.TransformPoint({u, v, 0});
}

}  // namespace Engine
