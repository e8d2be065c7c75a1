/*
 * Combines the widget's own switch, its active state and the canvas groups above.
 */
#include "engine/Ui/Selectable.h"

#include "engine/Ui/CanvasGroup.h"

namespace Engine::Ui {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(Owner());
}

}  // namespace Engine::Ui
