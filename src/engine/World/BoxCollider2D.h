#pragma once
// A rectangular hit area in the object's own x-y plane, centred at `offset`. It follows the transform, so a
// card turned edge-on to the camera cannot be hit. Only enabled colliders of active objects take hits.

#include <optional>

#include "engine/Component.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine {

class BoxCollider2D final : public Component {
    ENGINE_TYPE_NAME("Engine.BoxCollider2D")

public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // Where a ray along z through the world point (x, y) meets the box, in world space; none when it
    // misses or the box is edge-on.
    std::optional<Vector3> Hit(Vector2 worldPoint) const;

protected:
    // Takes the sprite's size when the object has a sprite renderer and no size was set.
    void Awake() override;

private:
    Vector2 size_{0, 0};
    Vector2 offset_{0, 0};
};

}  // namespace Engine
