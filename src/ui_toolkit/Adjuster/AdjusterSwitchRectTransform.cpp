/*
 * Writes the four layout values of the current orientation into its own rectangle, and can fill
 * both sets from the rectangle as it stands.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchRectTransform.h"

#include "engine/Ui/RectTransform.h"
#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace UiToolkit {

void AdjusterSwitchRectTransform::Reset() {
    const Engine::Ui::RectTransform* rect = GetComponent<Engine::Ui::RectTransform>();
    if (!rect) return;
    // The order must follow the fields of ModeData; all four are Vec2, so swapped values would
    // still compile.
    InLandscape = {rect->AnchoredPosition(), rect->AnchorMin(), rect->AnchorMax(), rect->SizeDelta()};
    InPortrait = InLandscape;
}

void AdjusterSwitchRectTransform::UpdateData() {
    Engine::Ui::RectTransform* rect = GetComponent<Engine::Ui::RectTransform>();
    if (!rect) return;
    const ModeData& mode = AdjusterDataProvider::IsLandscape() ? InLandscape : InPortrait;
    rect->SetAnchoredPosition(mode.AnchoredPosition);
    rect->SetAnchorMin(mode.MinAnchor);
    rect->SetAnchorMax(mode.MaxAnchor);
    rect->SetSizeDelta(mode.SizeDelta);
}

}  // namespace UiToolkit
