#include "engine/Ui/ScrollRect.h"

#include <algorithm>

#include "engine/Input/PointerEventData.h"
#include "engine/Ui/Canvas.h"

namespace Engine::Ui {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) return viewport;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Measure(int axis, float& scrolled, float& range) const {
    const RectTransform* content = content_.Get();
    const RectTransform* viewport = Viewport();
    // Shrunk to nothing (a panel closed by its scale) the view has no position to read or set.
    if (!content || !viewport || viewport->IsShrunkToNothing()) return false;
    const float viewSize = viewport->Size()[axis];
    const float contentSize = content->Size()[axis];
    range = contentSize - viewSize;
    // Horizontal: how far the content's left edge is left of the viewport's; vertical the same from below,
    // so that 1 shows the top. In the viewport's own units, as the sizes are: a scale above both (a panel
    // growing in) leaves the position as it is.
    const Vec2 innerCorner = viewport->CanvasToLocal(content->CanvasCorners()[0]);
    const Rect view = viewport->LocalRect();
    scrolled = axis == 0 ? view.x - innerCorner.x : view.y - innerCorner.y;
    return range > 0;
}

float ScrollRect::NormalizedPosition(int axis) const {
    float scrolled = 0;
    float range = 0;
    if (!Measure(axis, scrolled, range)) return 0;
    return std::clamp(scrolled / range, 0.0f, 1.0f);
}

void ScrollRect::MoveContent(int axis, float canvasUnits) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vec2 position = content->AnchoredPosition();
    position[axis] += canvasUnits;
    content->SetAnchoredPosition(position);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    float scrolled = 0;
    float range = 0;
    if (!Measure(axis, scrolled, range)) return;
    MoveContent(axis, scrolled - std::clamp(value, 0.0f, 1.0f) * range);
    onValueChanged_.Invoke({NormalizedPosition(0), NormalizedPosition(1)});
}

void ScrollRect::Scroll(float notches) {
    const int axis = axes_[1] ? 1 : axes_[0] ? 0 : -1;
    float scrolled = 0;
    float range = 0;
    if (axis < 0 || !Measure(axis, scrolled, range)) return;
    // Up shows what lies before on either axis: the top, or the left end.
    const float wanted = std::clamp(axis == 1 ? scrolled + notches * sensitivity_ : scrolled - notches * sensitivity_, 0.0f, range);
    if (wanted == scrolled) return;
    MoveContent(axis, scrolled - wanted);
    onValueChanged_.Invoke({NormalizedPosition(0), NormalizedPosition(1)});
}

void ScrollRect::OnBeginDrag(const PointerEventData& /*data*/) {
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // Pointer pixels run down the screen, canvas units up.
    const Vec2 delta{data.delta.x / scale, -data.delta.y / scale};
    for (int axis = 0; axis < 2; ++axis) {
        float scrolled = 0;
        float range = 0;
        if (!axes_[axis] || !Measure(axis, scrolled, range)) continue;
        // Content moving with the finger scrolls the other way; stop at the ends.
        const float wanted = std::clamp(scrolled - delta[axis], 0.0f, range);
        MoveContent(axis, scrolled - wanted);
    }
    onValueChanged_.Invoke({NormalizedPosition(0), NormalizedPosition(1)});
}

void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) {
    dragging_ = false;
}

}  // namespace Engine::Ui
