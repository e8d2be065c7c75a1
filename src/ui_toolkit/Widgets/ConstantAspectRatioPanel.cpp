/*
 * Enables the UiKeepAspect on the same object at Start, if there is one.
 */
#include "ui_toolkit/Widgets/ConstantAspectRatioPanel.h"

#include "ui_toolkit/Widgets/UiKeepAspect.h"

namespace UiToolkit {

void ConstantAspectRatioPanel::Start() {
    if (UiKeepAspect* keeper = GetComponent<UiKeepAspect>()) keeper->SetEnabled(true);
}

}  // namespace UiToolkit
