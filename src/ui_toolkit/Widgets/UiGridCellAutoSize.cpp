/*
 * Recomputes a grid's horizontal cell size and spacing from its rectangle's width, on enable and
 * on each update.
 */
#include "ui_toolkit/Widgets/UiGridCellAutoSize.h"

#include "engine/Ui/RectTransform.h"

namespace UiToolkit {

void UiGridCellAutoSize::UpdateSize() {
    if (!gridLayout) gridLayout = GetComponent<Engine::Ui::GridLayoutGroup>();
    Engine::Ui::GridLayoutGroup* grid = gridLayout.Get();
    const Engine::Ui::RectTransform* rect = GetComponent<Engine::Ui::RectTransform>();
    if (!grid || !rect) return;
    const float width = rect->Width();
    // With the defaults a width of 500 gives cells 100 wide and gaps of 25; the vertical values
    // are kept.
    grid->SetCellSize({width * CellWidth, grid->CellSize().y});
    grid->SetSpacing({width * SpacingX, grid->Spacing().y});
}

}  // namespace UiToolkit
