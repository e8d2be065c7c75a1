/*
 * Insets the object's rectangle by the notch heights at top and bottom and leaves its horizontal
 * offsets as they are.
 */
#include "Tarrow/DebugMenu/DebugMenuContentsResizer.h"

#include "Tarrow/Utilities/SafeArea/DeviceNotchUtility.h"
#include "engine/Ui/RectTransform.h"

namespace Tarrow::DebugMenu {

using Notch = Utilities::DeviceNotchUtility::DeviceNotchUtility;

void DebugMenuContentsResizer::Start() {
    if (!Notch::HasTopNotch() && !Notch::HasBottomNotch()) return;
    auto* rect = GetComponent<Engine::Ui::RectTransform>();
    if (!rect) return;
    rect->SetOffsetMin({rect->OffsetMin().x, Notch::BottomNotchHeight()});
    // Negative to move the top edge down: a notch height of 90 gives -90.
    rect->SetOffsetMax({rect->OffsetMax().x, -Notch::TopNotchHeight()});
}

}  // namespace Tarrow::DebugMenu
