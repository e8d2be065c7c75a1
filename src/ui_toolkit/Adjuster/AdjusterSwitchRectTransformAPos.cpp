/*
 * Writes the anchored position of the current orientation into its own rectangle, looked up anew
 * at each update; anchors and size are not set.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchRectTransformAPos.h"

#include "engine/Ui/RectTransform.h"
#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace UiToolkit {

void AdjusterSwitchRectTransformAPos::UpdateData() {
    if (Engine::Ui::RectTransform* rect = GetComponent<Engine::Ui::RectTransform>())
        rect->SetAnchoredPosition(
            (AdjusterDataProvider::IsLandscape() ? InLandscape : InPortrait).AnchoredPosition);
}

}  // namespace UiToolkit
