#pragma once
// Children in a row (horizontal) or column (vertical) with spacing. With child size control a child gets
// its preferred size; with force expand the free space goes to the children (as size when controlled, as
// room around them when not). Across the line a controlled child fills the line when expanded, else takes
// its preferred size up to the line's.

#include "engine/Ui/LayoutGroup.h"

namespace Engine::Ui {

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Assign(spacing_, spacing); }
    void SetChildControlSize(bool width, bool height) {
        Assign(control_[0], width);
        Assign(control_[1], height);
    }
    void SetChildForceExpand(bool width, bool height) {
        Assign(expand_[0], width);
        Assign(expand_[1], height);
    }

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : mainAxis_(vertical ? 1 : 0) {}

private:
    float ChildSize(RectTransform& child, int axis) const;
    float ChildFlexible(RectTransform& child, int axis) const;

    int mainAxis_;
    float spacing_ = 0;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
};

}  // namespace Engine::Ui
