#pragma once
// The main camera's view edges and sprite sizes in world units. Without a main camera the view is empty
// (every edge 0, aspect 1).

#include "engine/Math/Vector2.h"
#include "engine/World/Sprite.h"
#include "engine/World/SpriteRenderer.h"

namespace UiToolkit {

class SpriteTransformHelper {
public:
    static float Up();
    static float Down() { return -Up(); }
    static float Left() { return -Up() * Aspect(); }
    static float Right() { return Up() * Aspect(); }
    static float Aspect();
    static float WorldSizeHeight() { return 2 * Up(); }
    static float WorldSizeWidth() { return WorldSizeHeight() * Aspect(); }

    static Engine::Vector2 UpPos() { return {0, Up()}; }
    static Engine::Vector2 DownPos() { return {0, Down()}; }
    static Engine::Vector2 LeftPos() { return {Left(), 0}; }
    static Engine::Vector2 RightPos() { return {Right(), 0}; }
    static Engine::Vector2 LeftUp() { return LeftPos() + UpPos(); }
    static Engine::Vector2 LeftDown() { return LeftPos() + DownPos(); }
    static Engine::Vector2 RightUp() { return RightPos() + UpPos(); }
    static Engine::Vector2 RightDown() { return RightPos() + DownPos(); }

    // Raises UnassignedReferenceException, naming the renderer's object, when it has no sprite.
    static const Engine::Sprite& GetSprite(const Engine::SpriteRenderer& renderer);
    static float WorldWidth(const Engine::Sprite& sprite) {
        return sprite.Rect().width / sprite.PixelsPerUnit();
    }
    static float WorldHeight(const Engine::Sprite& sprite) {
        return sprite.Rect().height / sprite.PixelsPerUnit();
    }
    static float WorldWidth(const Engine::SpriteRenderer& renderer) {
        return WorldWidth(GetSprite(renderer));
    }
    static float WorldHeight(const Engine::SpriteRenderer& renderer) {
        return WorldHeight(GetSprite(renderer));
    }

    // World (x, y) of the renderer's object; setting keeps its z.
    static Engine::Vector2 GetPosition(const Engine::SpriteRenderer& renderer);
    static void ApplyPosition(Engine::SpriteRenderer& renderer, Engine::Vector2 position);

    static float AnchoredPos(float anchor, float min, float max);
    static float WorldPos(float anchor, float pivot, float min, float max, float size);
    // Anchor (0, 0) is the view's bottom-left corner.
    static Engine::Vector2 WorldPos(Engine::Vector2 anchor);
    static Engine::Vector2 AnchoredHorisontal(const Engine::SpriteRenderer& renderer, float anchor,
                                              float pivot);
    // Anchor 0 is the top edge.
    static Engine::Vector2 AnchoredVertical(const Engine::SpriteRenderer& renderer, float anchor,
                                            float pivot);
    static Engine::Vector2 Anchored(const Engine::SpriteRenderer& renderer, Engine::Vector2 anchor,
                                    Engine::Vector2 pivot);

    static float Clamp01(float value);
};

}  // namespace UiToolkit
