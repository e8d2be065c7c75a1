/*
 * Turns a child count into columns and rows, then places each child by its index. Columns() is
 * shared by measuring and arranging. In flexible mode it reads the current inner width, so the x
 * axis must be settled before heights are measured or rows arranged.
 */
#include "engine/Ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Ui/RectTransform.h"

namespace Engine::Ui {

namespace {

// Rounds up: 7 children in lines of 3 give (7 + 2) / 3 = 3. The divisor must be positive, which
// SetConstraint ensures for count_.
int CeilDiv(size_t n, int d) {
    return static_cast<int>((n + static_cast<size_t>(d) - 1) / static_cast<size_t>(d));
}

}  // namespace

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    Assign(constraint_, constraint);
    Assign(count_, std::max(1, count));
}

int GridLayoutGroup::Columns(size_t childCount) const {
    const int n = static_cast<int>(std::max<size_t>(childCount, 1));
    switch (constraint_) {
        case GridConstraint::FixedColumnCount:
            return count_;
        case GridConstraint::FixedRowCount:
            return std::max(1, CeilDiv(childCount, count_));
        case GridConstraint::Flexible:
            break;
    }
    const float inner = InnerSize(0);
    // A row has one gap fewer than cells, so one spacing is added to the width: inner 320, cell
    // 100 and spacing 10 give 330 / 110 = 3. The small extra keeps rounding from losing a column
    // that fits exactly.
    const int fit = static_cast<int>(std::floor((inner + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
    return std::clamp(fit, 1, n);
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const size_t n = LayoutChildren().size();
    int cells = 0;
    // Flexible width aims at a square block instead of the current width: 5 children ask for 3
    // columns.
    if (axis == 0)
        cells = constraint_ == GridConstraint::Flexible
                    ? static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))))
                    : Columns(n);
    else
        cells = n == 0 ? 0 : CeilDiv(n, Columns(n));
    return GetPadding().Along(axis) + cells * cellSize_[axis] + std::max(0, cells - 1) * spacing_[axis];
}

void GridLayoutGroup::Arrange(int axis) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const int columns = Columns(children.size());
    // Counts only columns in use, so two children in a five-column grid are aligned as a block of
    // two.
    const int lines = axis == 0 ? std::min<int>(columns, static_cast<int>(children.size()))
                                : CeilDiv(children.size(), columns);
    const float block = lines * cellSize_[axis] + (lines - 1) * spacing_[axis];
    const float start =
        GetPadding().Start(axis) + (InnerSize(axis) - block) * AnchorFraction(ChildAlignment(), axis);
    for (size_t i = 0; i < children.size(); ++i) {
        const int cell = axis == 0 ? static_cast<int>(i) % columns : static_cast<int>(i) / columns;
        Place(*children[i], axis, start + cell * (cellSize_[axis] + spacing_[axis]), cellSize_[axis]);
    }
}

}  // namespace Engine::Ui
