#pragma once
// The sizes that the table's arrangement is worked out from, fixed when the scene is built.
namespace Hearts {

struct TableMetrics {
    float HalfWidth = 2.8125f;  // of the camera's view, world units
    float HalfHeight = 5;
    float SpriteWidth = 1.25f;  // of a card image at scale 1
    float SpriteHeight = 1.75f;
    float BaseScale = 0.9375f;  // South's cards
    float TopInset = 0;         // the notch, world units
    bool Landscape = false;

    float CardWidth() const { return SpriteWidth * BaseScale; }
    float CardHeight() const { return SpriteHeight * BaseScale; }
};

}  // namespace Hearts
