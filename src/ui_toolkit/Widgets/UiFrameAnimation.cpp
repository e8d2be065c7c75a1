/*
 * Steps an image through a list of sprites: Awake finds the image, Start draws a first sprite, and
 * Update advances the frame counter and wraps it.
 */
#include "ui_toolkit/Widgets/UiFrameAnimation.h"

#include "engine/World.h"

namespace UiToolkit {

void UiFrameAnimation::Awake() {
    view = GetComponent<Engine::Ui::Image>();
}

void UiFrameAnimation::Start() {
    Engine::Ui::Image* image = view.Get();
    if (!image || Sprites.empty()) return;
    size_t first = 0;
    // The last frame is never drawn as the start; the frame counter still begins at 0.
    if (StartWithRandom && Sprites.size() > 1)
        first = std::uniform_int_distribution<size_t>(0, Sprites.size() - 2)(random_);
    image->SetSprite(Sprites[first]);
}

void UiFrameAnimation::Update() {
    Engine::Ui::Image* image = view.Get();
    if (!image || Sprites.empty() || Rate <= 0) return;
    const double now = GetWorld().GetTime().ScaledTime();
    // At a Rate of 10 a frame lasts 0.1 s. A longer gap still advances by one frame, because
    // lastShow becomes the present time.
    if (now < lastShow + 1.0 / Rate) return;
    lastShow = now;
    // With three sprites the counter runs 0, 1, 2, 0, whichever sprite Start drew.
    currentFrame = (currentFrame + 1) % static_cast<int>(Sprites.size());
    image->SetSprite(Sprites[static_cast<size_t>(currentFrame)]);
}

}  // namespace UiToolkit
