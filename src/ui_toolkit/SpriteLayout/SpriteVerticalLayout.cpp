/*
 * Supplies a column's edges and sprite sizes: the cross axis runs from left to right, the normal
 * axis from bottom to top.
 */
#include "ui_toolkit/SpriteLayout/SpriteVerticalLayout.h"

#include "ui_toolkit/SpriteLayout/SpriteTransformHelper.h"

namespace UiToolkit {

using Helper = SpriteTransformHelper;

float SpriteVerticalLayout::WorldMin() const {
    return Helper::Left();
}
float SpriteVerticalLayout::WorldMax() const {
    return Helper::Right();
}
float SpriteVerticalLayout::WorldNormalMin() const {
    return Helper::Down();
}
float SpriteVerticalLayout::WorldNormalMax() const {
    return Helper::Up();
}

// Must swap together with GetSpriteNormalSize: a 2 by 3 sprite with InvertContentSize takes 3
// across the column and 2 along it.
float SpriteVerticalLayout::GetSpriteSize(const Engine::SpriteRenderer& sprite) const {
    return InvertContentSize ? Helper::WorldHeight(sprite) : Helper::WorldWidth(sprite);
}

float SpriteVerticalLayout::GetSpriteNormalSize(const Engine::SpriteRenderer& sprite) const {
    return InvertContentSize ? Helper::WorldWidth(sprite) : Helper::WorldHeight(sprite);
}

}  // namespace UiToolkit
