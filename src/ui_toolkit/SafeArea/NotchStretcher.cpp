/*
 * Remembers the header's height at Awake, then sets it to that height plus the notch and the
 * offset. Without a top notch the header keeps its size.
 */
#include "ui_toolkit/SafeArea/NotchStretcher.h"

#include "Tarrow/Utilities/SafeArea/DeviceNotchUtility.h"
#include "engine/GameObject.h"

namespace Hearts::Ui {

using Notches = Tarrow::Utilities::DeviceNotchUtility::DeviceNotchUtility;

void NotchStretcher::Awake() {
    rect_ = GetComponent<Engine::Ui::RectTransform>();
    canvas_ = Owner().GetComponentInParent<Engine::Ui::Canvas>();
    // Recalculate builds on this saved height, so calling it again does not add the notch twice.
    if (const auto* rect = rect_.Get()) startHeight_ = rect->SizeDelta().y;
    offset_ = androidOffset;
}

void NotchStretcher::Recalculate() {
    if (!Notches::HasTopNotch()) return;
    Engine::Ui::RectTransform* rect = rect_.Get();
    const Engine::Ui::Canvas* canvas = canvas_.Get();
    if (!rect || !canvas) return;
    // The notch is in pixels, so it is divided by the canvas scale: 90 / 1.5 + 100 + 10 = 170
    // units.
    const float height = Notches::TopNotchHeight() / canvas->ScaleFactor() + startHeight_ + offset_;
    rect->SetSizeDelta({rect->SizeDelta().x, height});
}

}  // namespace Hearts::Ui
