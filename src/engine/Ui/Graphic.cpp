/*
 * Answers where a graphic sits, what colour it draws with and whether a point hits it, looking up
 * its canvas, groups and masks through the hierarchy on each call.
 */
#include "engine/Ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectMask.h"
#include "engine/Ui/RectTransform.h"

namespace Engine::Ui {

RectTransform* Graphic::Rect() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

Color Graphic::DrawColor() const {
    return color_.WithAlpha(color_.a * CanvasGroup::AlphaAt(Owner()));
}

bool Graphic::Raycast(Vec2 screen) const {
    const RectTransform* rect = Rect();
    if (!rect || !rect->ContainsScreenPoint(screen)) return false;
    // Starts at the parent, so a mask on the graphic's own object does not clip it. One enabled
    // mask that misses the point is enough to reject the hit.
    for (const GameObject* up = Owner().Parent(); up; up = up->Parent()) {
        const auto* mask = up->GetComponent<RectMask>();
        const auto* masked = up->GetComponent<RectTransform>();
        if (mask && mask->Enabled() && masked && !masked->ContainsScreenPoint(screen)) return false;
    }
    return true;
}

}  // namespace Engine::Ui
