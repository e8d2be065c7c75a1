/*
 * Paints a broken heart or a crescent moon into a texture and shows it over the table as it grows
 * in, holds and fades out. Build must come first: it creates the picture, invisible until a run
 * starts. OnStartAnimation resets the clock that Update advances each frame, while the task's end
 * is a separate delayed call over the same total time.
 */
#include "game/Animation/TableOverlayAnim.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Render/Texture.h"
#include "engine/Tween/Easing.h"
#include "engine/World.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "game/View/TableLook.h"

namespace Hearts {

namespace {

constexpr int PictureSize = 256;
constexpr int OverlayLayer = 10;

// A heart with a zigzag crack, or a crescent moon, in white on transparent (tinted when drawn).
std::shared_ptr<Engine::Texture> Paint(TableOverlayAnim::Kind kind) {
    std::vector<uint8_t> pixels(PictureSize * PictureSize * 4, 0);
    for (int py = 0; py < PictureSize; ++py)
        for (int px = 0; px < PictureSize; ++px) {
            // Pixels map to a square 2.6 units wide: x runs from -1.3 to just under 1.3, and y
            // from 1.45 at the top row down to about -1.15.
            const float x = (static_cast<float>(px) / PictureSize - 0.5f) * 2.6f;
            const float y = (0.5f - static_cast<float>(py) / PictureSize) * 2.6f + 0.15f;
            bool inside;
            if (kind == TableOverlayAnim::Kind::BrokenHeart) {
                const float a = x * x + y * y - 1;
                // The implicit heart curve (x² + y² - 1)³ - x²y³ = 0; points on it or within it
                // give zero or less.
                inside = a * a * a - x * x * y * y * y <= 0;
                // The crack's centre swings between -0.09 and 0.09 every 2/3 of a unit in y: 0.09
                // at y = 0, -0.09 at y = 1/3. Adding 10 keeps the fmod argument positive for the
                // lowest rows, where y × 3 is about -3.45.
                const float crack = 0.18f * std::abs(std::fmod(y * 3 + 10, 2.0f) - 1) - 0.09f;
                if (std::abs(x - crack) < 0.06f) inside = false;
            } else {
                const float outer = x * x + y * y;
                const float dx = x - 0.45f, dy = y - 0.2f;
                // The crescent is a disc of radius 1 minus a smaller disc, of radius about 0.89,
                // shifted up and to the right.
                inside = outer <= 1.0f && dx * dx + dy * dy > 0.8f;
            }
            if (!inside) continue;
            uint8_t* p = &pixels[(py * PictureSize + px) * 4];
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    return Engine::Texture::Create(PictureSize, PictureSize, std::move(pixels));
}

}  // namespace

void TableOverlayAnim::Build(Kind which, float worldSize) {
    kind = which;
    size = worldSize;
    auto& object = GetWorld().CreateObject(std::string(TaskTypeName()) + "Picture", &Owner());
    Engine::Transform::Of(object).SetLocalPosition({0, TableLook::TableCentreY, -1});
    picture = &object.AddComponent<Engine::SpriteRenderer>();
    picture->SetSprite(Engine::Sprite::FromTexture("Overlay", Paint(kind), PictureSize));
    picture->SetSortingLayer(OverlayLayer);
    picture->SetColor(Engine::Color::Clear());
}

void TableOverlayAnim::OnScaleTime() {
    const float slow = IsSlowMode ? TableLook::SlowOverlayFactor : 1.0f;
    inTime = Scale(TableLook::OverlayInTime * slow);
    holdTime = Scale(TableLook::OverlayHoldTime * slow);
    outTime = Scale(TableLook::OverlayOutTime * slow);
}

void TableOverlayAnim::OnStartAnimation() {
    elapsed = 0;
    showing = true;
    FinishAnimationIn(inTime + holdTime + outTime);
}

void TableOverlayAnim::Update() {
    // Before Build there is nothing to draw, though a started run still ends on time.
    if (!picture) return;
    if (!showing) return;
    elapsed += static_cast<float>(GetWorld().GetTime().DeltaTime());
    const Engine::Color base =
        kind == Kind::BrokenHeart ? TableLook::BrokenHeartColor : TableLook::ShootTheMoonColor;
    // These values hold through the middle phase; the branches change them only while coming in or
    // going out.
    float grow = 1, alpha = base.a, rise = 0;
    if (elapsed < inTime) {
        // Halfway in, OutQuad gives 0.75, so the picture has 0.825 of its size and the moon is
        // still 0.75 below its place. A zero inTime never gets here, so nothing is divided by
        // zero.
        const float t = Engine::Easing::Evaluate(Engine::Ease::OutQuad, elapsed / inTime);
        grow = 0.3f + 0.7f * t;
        rise = kind == Kind::ShootTheMoon ? (1 - t) * -3.0f : 0;
    } else if (elapsed > inTime + holdTime) {
        // The floor under outTime avoids a division by zero, and the cap stops a late frame from
        // pushing alpha below zero. Halfway out, alpha is half the base and the scale 1.1.
        const float t = std::min(1.0f, (elapsed - inTime - holdTime) / std::max(outTime, 1e-4f));
        alpha = base.a * (1 - t);
        grow = 1 + 0.2f * t;
        if (t >= 1) showing = false;
    }
    auto& transform = Engine::Transform::Of(picture->Owner());
    transform.SetLocalScale({grow * size, grow * size, 1});
    transform.SetLocalPosition({0, TableLook::TableCentreY + rise, -1});
    // On the frame that ends the fade, showing is already false, so the picture is left fully
    // clear before Update stops touching it.
    picture->SetColor(showing ? Engine::Color{base.r, base.g, base.b, alpha} : Engine::Color::Clear());
}

}  // namespace Hearts
