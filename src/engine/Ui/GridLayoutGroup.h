#pragma once
// Children in cells of one size, row by row from the upper left, with spacing; the block of cells sits in
// the rectangle by the child alignment. A fixed column (or row) count, or as many columns as fit.

#include "engine/Ui/LayoutGroup.h"
#include "engine/Ui/Vec2.h"

namespace Engine::Ui {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
    ENGINE_TYPE_NAME("Engine.Ui.GridLayoutGroup")

public:
    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) { Assign(cellSize_, size); }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) { Assign(spacing_, spacing); }
    // Counts below 1 are taken as 1.
    void SetConstraint(GridConstraint constraint, int count = 1);

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;
    int Columns(size_t childCount) const;

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int count_ = 1;
};

}  // namespace Engine::Ui
