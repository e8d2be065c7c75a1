#pragma once
// A component that tells layout how big its rectangle wants to be on an axis (0 x, 1 y): text, images,
// layout groups and layout elements. A negative answer means "no opinion".

namespace Engine::Ui {

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual float MinSize(int /*axis*/) const { return -1; }
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int /*axis*/) const { return -1; }
};

}  // namespace Engine::Ui
