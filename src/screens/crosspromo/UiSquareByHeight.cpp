/*
 * Recomputes a centred square from the parent rectangle's shorter side on every call, doing
 * nothing without a parent: 300 by 200 gives 200 by 200.
 */
#include "screens/crosspromo/UiSquareByHeight.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace Hearts {

void UiSquareByHeight::Fit() {
    auto* rect = GetComponent<Engine::Ui::RectTransform>();
    const auto* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return;
    const float side = std::min(parent->Width(), parent->Height());
    // With both anchors on one point the size delta is the full size, not an offset from the
    // parent's.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({side, side});
}

}  // namespace Hearts
