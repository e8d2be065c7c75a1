#pragma once
// Places its active children (those with a rectangle and not ignoring layout) inside its own rectangle,
// less padding, with a child alignment. Layout runs top-down, the x axis for the whole subtree first, then
// the y axis, so heights that depend on widths (wrapped text) see the final widths.

#include <vector>

#include "engine/Component.h"
#include "engine/Ui/LayoutSource.h"
#include "engine/Ui/Padding.h"
#include "engine/Ui/TextAnchor.h"

namespace Engine::Ui {

class RectTransform;

class LayoutGroup : public Component, public LayoutSource {
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding padding) {
        padding_ = padding;
        NoteDrawnChange();
    }
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor alignment) { Assign(alignment_, alignment); }

    // Sets the children's size and position on one axis.
    virtual void Arrange(int axis) = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's rectangle at `start` (from the left, or down from the top) with `size` on the axis.
    static void Place(RectTransform& child, int axis, float start, float size);
    // The inner size of this rectangle on an axis.
    float InnerSize(int axis) const;

private:
    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace Engine::Ui
