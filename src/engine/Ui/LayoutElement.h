#pragma once
// Overrides the sizes layout groups and fitters read for this rectangle; values below 0 are unset. An
// ignored element is left where it is by its parent's group.

#include "engine/Component.h"
#include "engine/Ui/LayoutSource.h"
#include "engine/Ui/Vec2.h"

namespace Engine::Ui {

class LayoutElement : public Component, public LayoutSource {
    ENGINE_TYPE_NAME("Engine.Ui.LayoutElement")

public:
    float MinSize(int axis) const override { return min_[axis]; }
    float PreferredSize(int axis) const override { return preferred_[axis]; }
    float FlexibleSize(int axis) const override { return flexible_[axis]; }
    void SetMinSize(Vec2 size) { Assign(min_, size); }
    void SetPreferredSize(Vec2 size) { Assign(preferred_, size); }
    void SetPreferredWidth(float width) { Assign(preferred_.x, width); }
    void SetPreferredHeight(float height) { Assign(preferred_.y, height); }
    void SetFlexibleSize(Vec2 size) { Assign(flexible_, size); }
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { Assign(ignoreLayout_, ignore); }

private:
    Vec2 min_{-1, -1};
    Vec2 preferred_{-1, -1};
    Vec2 flexible_{-1, -1};
    bool ignoreLayout_ = false;
};

}  // namespace Engine::Ui
