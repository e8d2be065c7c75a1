/*
 * Turns the fixed pixel insets into anchor fractions of the canvas; Awake finds the canvas, and
 * Apply does nothing until both it and the content rectangle exist.
 */
#include "debug/NotchTester.h"

#include "Tarrow/Native/Native.h"
#include "engine/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World.h"

namespace Hearts {

void NotchTester::Awake() {
    _canvas = GetComponent<Engine::Ui::Canvas>();
}

void NotchTester::Start() {
    Apply();
}

void NotchTester::Update() {
    const auto* events = Engine::Ui::EventSystem::Find(GetWorld());
    if (GetWorld().GetKeyboard().AnyKeyDown() || (events && events->IsPointerDown())) Apply();
}

void NotchTester::Apply() {
    auto* rect = content.Get();
    const auto* canvas = _canvas.Get();
    if (!rect || !canvas) return;
    const auto device = Tarrow::Native::Device();
    const float width = static_cast<float>(device.ScreenWidth);
    const float height = static_cast<float>(device.ScreenHeight);
    const auto pixels = canvas->PixelRect();
    // A canvas with no area would make the divisions below meaningless, so the anchors stay as
    // they were.
    if (!(pixels.width > 0 && pixels.height > 0)) return;
    // With screen and canvas both 1000 by 2000, the anchors run from (0.1, 0.025) to (0.9, 0.95).
    rect->SetAnchorMin({SideInset / pixels.width, BottomInset / pixels.height});
    // The right edge comes in as far as the left one.
    rect->SetAnchorMax({(width - SideInset) / pixels.width, (height - TopInset) / pixels.height});
}

}  // namespace Hearts
