/*
 * Maps the axis layout onto a row: the cross axis runs from the view's top edge to its bottom
 * edge, the main axis from left to right.
 */
#include "ui_toolkit/SpriteLayout/SpriteHorizontalLayout.h"

#include "ui_toolkit/SpriteLayout/SpriteTransformHelper.h"

namespace UiToolkit {

using Helper = SpriteTransformHelper;

float SpriteHorizontalLayout::WorldMin() const {
    return Helper::Up();
}
float SpriteHorizontalLayout::WorldMax() const {
    return Helper::Down();
}
float SpriteHorizontalLayout::WorldNormalMin() const {
    return Helper::Left();
}
float SpriteHorizontalLayout::WorldNormalMax() const {
    return Helper::Right();
}

// A sprite 2 wide and 3 high measures 3 across the row and 2 along it; with InvertContentSize it
// measures 2 across and 3 along.
float SpriteHorizontalLayout::GetSpriteSize(const Engine::SpriteRenderer& sprite) const {
    return InvertContentSize ? Helper::WorldWidth(sprite) : Helper::WorldHeight(sprite);
}

float SpriteHorizontalLayout::GetSpriteNormalSize(const Engine::SpriteRenderer& sprite) const {
    return InvertContentSize ? Helper::WorldHeight(sprite) : Helper::WorldWidth(sprite);
}

}  // namespace UiToolkit
