#pragma once
// Base of the widgets a pointer works: interactable unless switched off here or by a canvas group above.

#include "engine/Component.h"

namespace Engine::Ui {

class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable, active and enabled, and no canvas group above says otherwise.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

}  // namespace Engine::Ui
