/*
 * Compares the canvas's screen size with the remembered one every frame and sets the scaler's
 * match to 0 or 1 when it changes.
 */
#include "screens/weekly/DynamicCanvasScaler.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"

namespace Hearts {

void DynamicCanvasScaler::Awake() {
    canvasScaler = Owner().GetComponent<Engine::Ui::CanvasScaler>();
    lastScreenSize = ScreenSize();
}

Engine::Ui::Vec2 DynamicCanvasScaler::ScreenSize() const {
    const auto* canvas = Owner().GetComponent<Engine::Ui::Canvas>();
    return canvas ? canvas->ScreenSize() : Engine::Ui::Vec2{};
}

void DynamicCanvasScaler::OnEnable() {
    // Forgetting the size forces a fresh decision; otherwise the value stored in Awake would make
    // UpdateScaler return early.
    lastScreenSize = {};
    const auto size = ScreenSize();
    UpdateScaler(size.x, size.y);
}

void DynamicCanvasScaler::Update() {
    const auto size = ScreenSize();
    UpdateScaler(size.x, size.y);
}

void DynamicCanvasScaler::UpdateScaler(float width, float height) {
    // A missing canvas gives a zero size, which stops here before the division.
    if (!canvasScaler || height <= 0) return;
    if (std::abs(width - lastScreenSize.x) <= 0.01f && std::abs(height - lastScreenSize.y) <= 0.01f) return;
    lastScreenSize = {width, height};
    const auto reference = canvasScaler->ReferenceResolution();
    // For a 1080 × 1920 reference (0.5625), a 1536 × 2048 screen (0.75) matches height.
    const bool wider = reference.y > 0 && width / height >= reference.x / reference.y;
    canvasScaler->SetMatchWidthOrHeight(wider ? 1.0f : 0.0f);
}

}  // namespace Hearts
