/*
 * Asks for the device kind once at Start, then sets the portrait and landscape lists explicitly on
 * or off, so their state saved in the scene does not matter. Handles without a live object are
 * skipped.
 */
#include "game/start/ConsentScreenArranger.h"

#include "Tarrow/Native/Native.h"

namespace Hearts {

namespace {

void SetAllActive(const std::vector<Engine::Handle<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

}  // namespace

void ConsentScreenArranger::Start() {
    const bool phone = Tarrow::Native::IsPhone();
    const bool tablet = Tarrow::Native::IsTablet();
    SetAllActive(PortraitBackgrounds, phone);
    SetAllActive(PortraitSplashScreens, phone);
    SetAllActive(LandscapeBackgrounds, tablet);
    SetAllActive(LandscapeSplashScreens, tablet);
    if (auto* scaler = ConsentViewCanvasScaler.Get()) scaler->SetMatchWidthOrHeight(phone ? 0.0f : 1.0f);
    if (!tablet) return;
    for (const auto& element : ElementsToMove) {
        if (auto* rect = element.Get()) {
            auto position = rect->AnchoredPosition();
            // The offset is added to the current position: y of -40 with an offset of 25 becomes
            // -15, and a second run would lift it again.
            position.y += YPositionOffset;
            rect->SetAnchoredPosition(position);
        }
    }
}

}  // namespace Hearts
