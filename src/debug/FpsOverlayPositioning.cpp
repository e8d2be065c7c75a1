/*
 * Shifts the assigned rectangle once at start; without a rectangle or a top notch nothing moves.
 */
#include "debug/FpsOverlayPositioning.h"

#include "Tarrow/Utilities/SafeArea/DeviceNotchUtility.h"
#include "engine/Ui/RectTransform.h"

namespace Hearts {

void FpsOverlayPositioning::Start() {
    using Tarrow::Utilities::DeviceNotchUtility::DeviceNotchUtility;
    auto* rect = rectToAdjust.Get();
    if (!rect || !DeviceNotchUtility::HasTopNotch()) return;
    auto position = rect->AnchoredPosition();
    // Upward is positive, so from y 0 a notch of 80 gives -81.
    position.y -= DeviceNotchUtility::TopNotchHeight() + 1;
    rect->SetAnchoredPosition(position);
}

}  // namespace Hearts
