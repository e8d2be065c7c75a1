/*
 * Measures rectangles through their layout sources and lays out a subtree. Rebuild collects the
 * objects with a fitter or a group, parents before children, then applies fitters and groups one
 * axis at a time. A parent's group therefore sets its children's sizes before their own groups
 * divide that space. The size queries are what fitters use here, and each falls back to 0 when no
 * source gives a value.
 */
#include "engine/Ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/LayoutGroup.h"
#include "engine/Ui/RectTransform.h"

namespace Engine::Ui {

namespace {

// An enabled LayoutElement wins if its value is 0 or more, even over a larger one from another
// component. If it is unset, the largest value among the other enabled sources counts: with -1
// from the element, 80 and 120 give 120.
template <class Read>
float Query(const RectTransform& rect, Read read, float fallback) {
    const GameObject& object = rect.Owner();
    if (const auto* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
        const float value = read(static_cast<const LayoutSource&>(*element));
        if (value >= 0) return value;
    }
    float best = -1;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (component.IsDestroyed() || !component.Enabled() || dynamic_cast<const LayoutElement*>(&component))
            continue;
        if (const auto* source = dynamic_cast<const LayoutSource*>(&component))
            best = std::max(best, read(*source));
    }
    return best >= 0 ? best : fallback;
}

}  // namespace

float LayoutRebuilder::PreferredSize(const RectTransform& rect, int axis) {
    return Query(
        rect, [axis](const LayoutSource& s) { return s.PreferredSize(axis); }, 0);
}

float LayoutRebuilder::MinSize(const RectTransform& rect, int axis) {
    return Query(
        rect, [axis](const LayoutSource& s) { return s.MinSize(axis); }, 0);
}

float LayoutRebuilder::FlexibleSize(const RectTransform& rect, int axis) {
    return Query(
        rect, [axis](const LayoutSource& s) { return s.FlexibleSize(axis); }, 0);
}

float LayoutRebuilder::FittedSize(const RectTransform& rect, int axis) {
    const auto* fitter = rect.GetComponent<ContentSizeFitter>();
    // No active fitter, or an unconstrained axis, means the rectangle keeps its current size.
    if (!fitter || !fitter->Enabled()) return rect.Size()[axis];
    switch (fitter->Fit(axis)) {
        case FitMode::PreferredSize:
            return PreferredSize(rect, axis);
        case FitMode::MinSize:
            return MinSize(rect, axis);
        case FitMode::Unconstrained:
            break;
    }
    return rect.Size()[axis];
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    // One walk finds the fitters and groups; both axes then run over that list in the same (depth-first)
    // order. Canvases rebuild every frame, and looking each component up again for the second axis was a
    // tenth of an idle frame.
    std::vector<Node> nodes;
    Collect(root, nodes);
    // All x work ends before any y work starts, because heights may depend on final widths.
    for (int axis = 0; axis < 2; ++axis)
        for (const Node& node : nodes) {
            // The fitter goes before the group on the same object, so the children are arranged
            // inside the fitted size.
            if (node.fitter && node.fitter->Enabled() && node.fitter->Fit(axis) != FitMode::Unconstrained)
                node.rect->SetSizeWithCurrentAnchors(axis, FittedSize(*node.rect, axis));
            if (node.group && node.group->Enabled()) node.group->Arrange(axis);
        }
}

void LayoutRebuilder::Collect(RectTransform& rect, std::vector<Node>& nodes) {
    GameObject& object = rect.Owner();
    // An inactive object ends the walk for its whole subtree; so does a child without a
    // RectTransform, even if objects below it have one.
    if (!object.ActiveInHierarchy()) return;
    auto* fitter = object.GetComponent<ContentSizeFitter>();
    auto* group = object.GetComponent<LayoutGroup>();
    // Adding the parent before descending is what gives the list its top-down order.
    if (fitter || group) nodes.push_back({&rect, fitter, group});
    for (GameObject* child : object.Children())
        if (auto* childRect = child->GetComponent<RectTransform>()) Collect(*childRect, nodes);
}

}  // namespace Engine::Ui
