#pragma once
// The world-space draw pass: every visible sprite renderer, in draw order, as a quad through the main
// camera. Called between the renderer's BeginFrame and EndFrame; the UI canvas draws after it.

#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Render/Renderer.h"

namespace Engine {

class Camera;
class SpriteRenderer;
class World;

class WorldRenderer {
public:
    // Sprite renderers that would be drawn (active, enabled, with a sprite and some alpha, within the
    // camera's depth range), back to front.
    static std::vector<SpriteRenderer*> DrawOrder(const World& world, const Camera& camera);
    // Sets the main camera's pixel size to the renderer's, then draws. Nothing without a main camera.
    static void DrawSprites(const World& world, Renderer& renderer);
    // A world point to target pixels (top-left origin).
    static Vector2 ToTargetPixels(const Camera& camera, Vector3 world);
};

}  // namespace Engine
