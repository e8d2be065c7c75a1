#pragma once
// Draws a sprite at its object's transform, multiplied by a tint. Draw order: sorting layer, then order
// in layer (both ascending), then depth (larger z first: more negative z is nearer), then creation order.
// An object without a Transform draws at the world origin.

#include <array>
#include <optional>

#include "engine/Component.h"
#include "engine/Math/Vector3.h"
#include "engine/Render/Color.h"
#include "engine/World/Sprite.h"

namespace Engine {

class SpriteRenderer final : public Component {
    ENGINE_TYPE_NAME("Engine.SpriteRenderer")

public:
    const std::optional<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::optional<Sprite> sprite) {
        sprite_ = std::move(sprite);
        NoteDrawnChange();
    }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Assign(color_, color); }
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { Assign(sortingLayer_, layer); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { Assign(sortingOrder_, order); }

    // The sprite's corners in world space (top-left, top-right, bottom-right, bottom-left of its rect);
    // none without a sprite.
    std::optional<std::array<Vector3, 4>> WorldCorners() const;

private:
    std::optional<Sprite> sprite_;
    Color color_ = Color::White();
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace Engine
