#pragma once
// Layout of a rectangle's subtree: content size fitters and layout groups, x axis first for the whole
// subtree, then y. Root canvases run it every frame after the updates; call Rebuild to see a change at once.

#include <vector>

namespace Engine::Ui {

class ContentSizeFitter;
class LayoutGroup;
class RectTransform;

class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);

    // What layout reads of a rectangle on an axis: a layout element's value first, else the largest of its
    // other layout sources (0 when none).
    static float PreferredSize(const RectTransform& rect, int axis);
    static float MinSize(const RectTransform& rect, int axis);
    static float FlexibleSize(const RectTransform& rect, int axis);
    // Its size on the axis once its own fitter has run.
    static float FittedSize(const RectTransform& rect, int axis);

private:
    struct Node {
        RectTransform* rect;
        const ContentSizeFitter* fitter;
        LayoutGroup* group;
    };
    static void Collect(RectTransform& rect, std::vector<Node>& nodes);
};

}  // namespace Engine::Ui
