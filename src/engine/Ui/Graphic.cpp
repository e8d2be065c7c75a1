#include "engine/Ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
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
    return rect && rect->ContainsScreenPoint(screen);
}

}  // namespace Engine::Ui
