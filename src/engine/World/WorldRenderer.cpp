/*
 * Collects the renderers worth drawing, sorts them by key and sends each as a quad in target
 * pixels. The camera's pixel size has to be set before any corner is converted, because its aspect
 * decides the horizontal extent.
 */
#include "engine/World/WorldRenderer.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/World/Camera.h"
#include "engine/World/SortKey.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"

namespace Engine {

std::vector<SpriteRenderer*> WorldRenderer::DrawOrder(const World& world, const Camera& camera) {
    std::vector<std::pair<SortKey, SpriteRenderer*>> keyed;
    size_t sequence = 0;
    for (SpriteRenderer* renderer : world.FindObjectsOfType<SpriteRenderer>()) {
        // Counted before the filters, so it is the renderer's place among all those found.
        ++sequence;
        if (!renderer->Enabled() || !renderer->GetSprite() || renderer->GetColor().a <= 0) continue;
        if (!renderer->GetSprite()->GetTexture()) continue;
        SortKey key = SortKey::Of(renderer->Owner(), sequence);
        // Tests only the object's own z, so a tilted sprite is kept or dropped whole.
        if (!camera.InDepthRange(key.z)) continue;
        keyed.emplace_back(key, renderer);
    }
    // std::sort isn't stable; the distinct sequence numbers settle ties.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SpriteRenderer*> ordered;
    ordered.reserve(keyed.size());
    for (const auto& entry : keyed) ordered.push_back(entry.second);
    return ordered;
}

Vector2 WorldRenderer::ToTargetPixels(const Camera& camera, Vector3 world) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    // Flips y: with a height of 1920, a screen y of 1900 becomes 20 from the top.
    return {screen.x, static_cast<float>(camera.PixelHeight()) - screen.y};
}

void WorldRenderer::DrawSprites(const World& world, Renderer& renderer) {
    Camera* camera = Camera::Main(world);
    if (!camera) return;
    camera->SetPixelSize(renderer.Width(), renderer.Height());
    for (SpriteRenderer* sprite : DrawOrder(world, *camera)) {
        const auto corners = sprite->WorldCorners();
        QuadCorners pixels;
        // DrawOrder has dropped renderers without a sprite or texture, so the dereferences here
        // and below hold.
        for (size_t i = 0; i < 4; ++i) pixels[i] = ToTargetPixels(*camera, (*corners)[i]);
        const Sprite& drawn = *sprite->GetSprite();
        renderer.DrawQuad(*drawn.GetTexture(), drawn.Rect(), pixels, sprite->GetColor());
    }
}

}  // namespace Engine
