#pragma once
// A rectangle of a texture shown in world space: its rect in texture pixels (top-left origin), how many
// pixels make one world unit, and its pivot (0..1 of the rect from its bottom-left corner; the transform's
// position sits on the pivot). A cheap value: copies share the texture.

#include <array>
#include <memory>
#include <string>

#include "engine/Math/Vector2.h"
#include "engine/Render/RectF.h"
#include "engine/Render/Texture.h"

namespace Engine {

class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name, std::shared_ptr<const Texture> texture, RectF rect, float pixelsPerUnit = 100,
           Vector2 pivot = {0.5f, 0.5f});
    // The whole texture.
    static Sprite FromTexture(std::string name, std::shared_ptr<const Texture> texture,
                              float pixelsPerUnit = 100, Vector2 pivot = {0.5f, 0.5f});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    const RectF& Rect() const { return rect_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 Pivot() const { return pivot_; }

    float WorldWidth() const { return rect_.width / pixelsPerUnit_; }
    float WorldHeight() const { return rect_.height / pixelsPerUnit_; }
    // The rect's corners in the sprite's local units, pivot at the origin: top-left, top-right,
    // bottom-right, bottom-left.
    std::array<Vector2, 4> LocalCorners() const;

private:
    std::string name_;
    std::shared_ptr<const Texture> texture_;
    RectF rect_;
    float pixelsPerUnit_ = 100;
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace Engine
