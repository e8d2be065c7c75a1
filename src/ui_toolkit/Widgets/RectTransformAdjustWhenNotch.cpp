/*
 * Shifts a rectangle once, in Awake, by an offset chosen from whether the device has a top notch.
 */
#include "ui_toolkit/Widgets/RectTransformAdjustWhenNotch.h"

#include "Tarrow/Utilities/SafeArea/DeviceNotchUtility.h"

namespace UiToolkit {

void RectTransformAdjustWhenNotch::Awake() {
    _rectTransform = GetComponent<Engine::Ui::RectTransform>();
    // Stored even when there is no rectangle, so SelectedOffset() still reports the choice.
    _selectedOffset =
        Tarrow::Utilities::DeviceNotchUtility::DeviceNotchUtility::HasTopNotch() ? offsetWhenNotch : offset;
    // Added to the designed position: (0, -10) with an offset of (0, -40) gives (0, -50).
    if (Engine::Ui::RectTransform* rect = _rectTransform.Get())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + _selectedOffset);
}

}  // namespace UiToolkit
