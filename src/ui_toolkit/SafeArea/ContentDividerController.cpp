/*
 * Starts a routine on every enable that waits for the end of the frame, then sets the widths of
 * both parts from the tab's edges.
 */
#include "ui_toolkit/SafeArea/ContentDividerController.h"

#include "engine/Routine.h"

namespace Hearts::Ui::Utils {

void ContentDividerController::OnEnable() {
    StartRoutine(ResizeAtEndOfFrame());
}

Engine::Routine ContentDividerController::ResizeAtEndOfFrame() {
    co_await Engine::Wait::EndOfFrame();
    auto* tab = tabImage.Get();
    auto* left = leftPart.Get();
    auto* right = rightPart.Get();
    const auto* own = rect_.Get();
    if (!tab || !left || !right || !own) co_return;
    // A tab at x 300, 200 wide with pivot 0.5, has its left edge at 300 - 100 = 200.
    const float tabLeft = tab->AnchoredPosition().x - tab->SizeDelta().x * tab->Pivot().x;
    // Both parts take the right part's height.
    const float height = right->SizeDelta().y;
    left->SetSizeDelta({tabLeft + offsetFix, height});
    // With that tab in a rectangle 1000 wide, 1000 - (200 + 200) = 600 is left, plus offsetFix.
    right->SetSizeDelta({own->Width() - (tabLeft + tab->Width()) + offsetFix, height});
}

}  // namespace Hearts::Ui::Utils
