/*
 * Recomputes each frame how many grid columns fit the object's width and passes the number to the
 * grid layout only when it has changed.
 */
#include "Tarrow/Utilities/FlexibleColumnsGridLayoutAdapter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Ui/RectTransform.h"

namespace Tarrow {

int FlexibleColumnsGridLayoutAdapter::ColumnsFor(float innerWidth, float cellWidth, float spacing) const {
    // A cell and spacing of no width fit without end (clamped to the maximum); nothing over nothing is 0.
    const double fit = std::floor(static_cast<double>(innerWidth) / (static_cast<double>(cellWidth) + spacing));
    // Stays 0 when the quotient is not a number; the steps below then raise it.
    int columns = 0;
    if (!std::isnan(fit))
        columns = static_cast<int>(std::clamp(fit, static_cast<double>(std::numeric_limits<int>::min()),
                                              static_cast<double>(std::numeric_limits<int>::max())));
    // For width 500, cell 100 and spacing 10, 500 / 110 gives 4, and a maximum of 3 makes it 3.
    // The minimum is applied last and so wins over a smaller maximum.
    columns = std::max(std::min(columns, MaxColumnsCount), MinColumnsCount);
    return std::max(columns, 1);
}

void FlexibleColumnsGridLayoutAdapter::Update() {
    // The grid is looked up once, even if none is found.
    if (!looked_) {
        grid_ = GetComponent<Engine::Ui::GridLayoutGroup>();
        looked_ = true;
    }
    Engine::Ui::GridLayoutGroup* grid = grid_.Get();
    if (!grid) return;
    const auto* rect = GetComponent<Engine::Ui::RectTransform>();
    const float width = rect ? rect->Width() : 0;
    const auto& padding = grid->GetPadding();
    const int columns = ColumnsFor(width - padding.left - padding.right, grid->CellSize().x, grid->Spacing().x);
    // The stored count starts at 0 and columns is at least 1, so the first pass with a grid sets
    // the constraint.
    if (static_cast<float>(columns) == lastColumnsCount) return;
    lastColumnsCount = static_cast<float>(columns);
    grid->SetConstraint(Engine::Ui::GridConstraint::FixedColumnCount, columns);
}

}  // namespace Tarrow
