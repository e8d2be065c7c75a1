#pragma once
// A column up the view: Anchor 0 is its left edge, children line up from bottom to top.

#include "ui_toolkit/SpriteLayout/SpriteAxisLayout.h"

namespace UiToolkit {

class SpriteVerticalLayout final : public SpriteAxisLayout {
    ENGINE_TYPE_NAME("UiToolkit.SpriteVerticalLayout")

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
        return {position, normalPosition};
    }
};

}  // namespace UiToolkit
