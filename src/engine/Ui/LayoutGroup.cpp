/*
 * Gives concrete layout groups their shared steps: choosing which children take part, measuring
 * the padded inside, and writing one child's rectangle on one axis. The other axis is left
 * untouched, so the x and y passes can run separately.
 */
#include "engine/Ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectTransform.h"

namespace Engine::Ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (GameObject* child : Owner().Children()) {
        if (!child->ActiveInHierarchy() || child->IsDestroyed()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        if (const auto* element = child->GetComponent<LayoutElement>(); element && element->IgnoreLayout())
            continue;
        children.push_back(rect);
    }
    return children;
}

void LayoutGroup::Place(RectTransform& child, int axis, float start, float size) {
    Vec2 anchorMin = child.AnchorMin();
    Vec2 anchorMax = child.AnchorMax();
    // Anchored to the top-left corner of the group.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchors(anchorMin, anchorMax);
    Vec2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vec2 position = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // Anchored y grows upward while start counts down from the top, hence the minus sign. With
    // start 10, size 40 and pivot 0.5, x becomes 30 and y becomes -30.
    position[axis] = axis == 0 ? start + pivot * size : -(start + (1 - pivot) * size);
    child.SetAnchoredPosition(position);
}

float LayoutGroup::InnerSize(int axis) const {
    const auto* rect = GetComponent<RectTransform>();
    return (rect ? rect->Size()[axis] : 0) - padding_.Along(axis);
}

}  // namespace Engine::Ui
