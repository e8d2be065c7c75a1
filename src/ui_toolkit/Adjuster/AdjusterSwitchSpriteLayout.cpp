/*
 * Chooses a mode by orientation and copies its four numbers into the sprite layout.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchSpriteLayout.h"

#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace UiToolkit {

void AdjusterSwitchSpriteLayout::UpdateData() {
    Apply(AdjusterDataProvider::IsLandscape() ? InLandscape : InPortrait);
}

// Shared with the banner variant, which makes its own choice of mode and passes it here; without a
// layout nothing is copied.
void AdjusterSwitchSpriteLayout::Apply(const ModeData& mode) {
    SpriteAxisLayout* layout = Layout.Get();
    if (!layout) return;
    layout->AnchorSizeMin = mode.AnchorSizeMin;
    layout->AnchorSizeMax = mode.AnchorSizeMax;
    layout->Anchor = mode.Anchor;
    layout->Offset = mode.Offset;
}

}  // namespace UiToolkit
