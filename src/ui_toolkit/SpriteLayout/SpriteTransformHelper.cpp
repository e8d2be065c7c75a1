/*
 * Converts anchors and pivots into world coordinates within the main camera's view. The edges
 * derive from Up and Aspect and are centred on the world origin, so the camera's own position
 * plays no part. The anchored variants combine those edges with a sprite's size through WorldPos.
 */
#include "ui_toolkit/SpriteLayout/SpriteTransformHelper.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World/Transform.h"
#include "ui_toolkit/SpriteLayout/CameraHelper.h"
#include "ui_toolkit/SpriteLayout/UnassignedReferenceException.h"

namespace UiToolkit {

float SpriteTransformHelper::Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Half the view's height, since Down is its negative.
float SpriteTransformHelper::Up() {
    const Engine::Camera* camera = CameraHelper::Main();
    return camera ? camera->OrthographicSize() : 0;
}

float SpriteTransformHelper::Aspect() {
    const Engine::Camera* camera = CameraHelper::Main();
    return camera ? camera->Aspect() : 1;
}

const Engine::Sprite& SpriteTransformHelper::GetSprite(const Engine::SpriteRenderer& renderer) {
    if (!renderer.GetSprite())
        throw UnassignedReferenceException("The sprite of the SpriteRenderer on '" + renderer.Owner().Name() +
                                           "' is not set: set a sprite on that object's SpriteRenderer.");
    return *renderer.GetSprite();
}

// An object without a Transform reads as the origin.
Engine::Vector2 SpriteTransformHelper::GetPosition(const Engine::SpriteRenderer& renderer) {
    const auto* transform = renderer.Owner().GetComponent<Engine::Transform>();
    if (!transform) return {};
    const Engine::Vector3 position = transform->Position();
    return {position.x, position.y};
}

void SpriteTransformHelper::ApplyPosition(Engine::SpriteRenderer& renderer, Engine::Vector2 position) {
    auto& transform = Engine::Transform::Of(renderer.Owner());
    transform.SetPosition({position.x, position.y, transform.Position().z});
}

// Min may exceed max, which flips the direction: the vertical callers pass Up and Down, so with
// edges 5 and -5 an anchor of 0.25 gives 2.5.
float SpriteTransformHelper::AnchoredPos(float anchor, float min, float max) {
    return min + Clamp01(anchor) * (max - min);
}

// The pivot shifts the result by up to half the size either way. At 0 the sprite lies wholly on
// the lower side of the anchor point, at 0.5 it is centred there. Anchor point 5, size 2 and pivot
// 0 give 4.
float SpriteTransformHelper::WorldPos(float anchor, float pivot, float min, float max, float size) {
    return AnchoredPos(anchor, min, max) + (-size / 2 + Clamp01(pivot) * size);
}

// Here y runs from Down to Up, the reverse of AnchoredVertical.
Engine::Vector2 SpriteTransformHelper::WorldPos(Engine::Vector2 anchor) {
    return {Left() + Clamp01(anchor.x) * (Right() - Left()), Down() + Clamp01(anchor.y) * (Up() - Down())};
}

Engine::Vector2 SpriteTransformHelper::AnchoredHorisontal(const Engine::SpriteRenderer& renderer,
                                                          float anchor, float pivot) {
    return {WorldPos(anchor, pivot, Left(), Right(), WorldWidth(renderer)), 0};
}

Engine::Vector2 SpriteTransformHelper::AnchoredVertical(const Engine::SpriteRenderer& renderer, float anchor,
                                                        float pivot) {
    return {0, WorldPos(anchor, pivot, Up(), Down(), WorldHeight(renderer))};
}

Engine::Vector2 SpriteTransformHelper::Anchored(const Engine::SpriteRenderer& renderer,
                                                Engine::Vector2 anchor, Engine::Vector2 pivot) {
    // The sum works because each half leaves the other axis at 0.
    return AnchoredHorisontal(renderer, anchor.x, pivot.x) + AnchoredVertical(renderer, anchor.y, pivot.y);
}

}  // namespace UiToolkit
