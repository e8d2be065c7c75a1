/*
 * Runs the click listeners only while interactable, and otherwise multiplies each colour channel,
 * alpha included, by the disabled colour.
 */
#include "engine/Ui/Button.h"

namespace Engine::Ui {

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    if (IsInteractable()) onClick_.Invoke();
}

Color Button::TintFor(Color normal) const {
    if (IsInteractable()) return normal;
    return {normal.r * disabledColor_.r, normal.g * disabledColor_.g, normal.b * disabledColor_.b,
            normal.a * disabledColor_.a};
}

}  // namespace Engine::Ui
