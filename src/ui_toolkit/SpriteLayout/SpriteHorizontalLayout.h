#pragma once
// A row across the view: Anchor 0 is its top edge, children line up from left to right.

#include "ui_toolkit/SpriteLayout/SpriteAxisLayout.h"

namespace UiToolkit {

class SpriteHorizontalLayout final : public SpriteAxisLayout {
    ENGINE_TYPE_NAME("UiToolkit.SpriteHorizontalLayout")

public:
    // Swaps a sprite's width and height, for sprites turned a quarter.
    bool InvertContentSize = false;

    float WorldMin() const override;
    float WorldMax() const override;
    float WorldNormalMin() const override;
    float WorldNormalMax() const override;
    float GetSpriteSize(const Engine::SpriteRenderer& sprite) const override;
    float GetSpriteNormalSize(const Engine::SpriteRenderer& sprite) const override;
    Engine::Vector2 ConvertToSpritePosition(float position, float normalPosition) const override {
        return {normalPosition, position};
    }
};

}  // namespace UiToolkit
