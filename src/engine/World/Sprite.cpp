/*
 * Builds sprites and lays out their corners around the pivot in world units.
 */
#include "engine/World/Sprite.h"

namespace Engine {

Sprite::Sprite(std::string name, std::shared_ptr<const Texture> texture, RectF rect, float pixelsPerUnit,
               Vector2 pivot)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      pivot_(pivot) {}

Sprite Sprite::FromTexture(std::string name, std::shared_ptr<const Texture> texture, float pixelsPerUnit,
                           Vector2 pivot) {
    // The size is read before the pointer is moved away below; a null texture gives an empty rect.
    const RectF rect{0, 0, texture ? static_cast<float>(texture->Width()) : 0.0f,
                     texture ? static_cast<float>(texture->Height()) : 0.0f};
    return Sprite(std::move(name), std::move(texture), rect, pixelsPerUnit, pivot);
}

std::array<Vector2, 4> Sprite::LocalCorners() const {
    const float w = WorldWidth(), h = WorldHeight();
    // A 200 × 100 pixel rect at 100 pixels per unit with a centred pivot has left = -1 and bottom
    // = -0.5.
    const float left = -pivot_.x * w, bottom = -pivot_.y * h;
    return {{{left, bottom + h}, {left + w, bottom + h}, {left + w, bottom}, {left, bottom}}};
}

}  // namespace Engine
