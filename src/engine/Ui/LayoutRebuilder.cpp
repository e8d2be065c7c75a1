#include "engine/Ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/LayoutGroup.h"
#include "engine/Ui/RectTransform.h"

namespace Engine::Ui {

namespace {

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
    Pass(root, 0);
    Pass(root, 1);
}

void LayoutRebuilder::Pass(RectTransform& rect, int axis) {
    GameObject& object = rect.Owner();
    if (!object.ActiveInHierarchy()) return;
    if (const auto* fitter = object.GetComponent<ContentSizeFitter>();
        fitter && fitter->Enabled() && fitter->Fit(axis) != FitMode::Unconstrained)
        rect.SetSizeWithCurrentAnchors(axis, FittedSize(rect, axis));
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange(axis);
    for (GameObject* child : object.Children())
        if (auto* childRect = child->GetComponent<RectTransform>()) Pass(*childRect, axis);
}

}  // namespace Engine::Ui
