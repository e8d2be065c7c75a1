/*
 * Keeps a flag that the pointer handlers set and clear and that Update polls to run the action.
 */
#include "Tarrow/DebugMenu/Controls/RepeatButtonControl.h"

namespace Tarrow::DebugMenu::Controls {

void RepeatButtonControl::Setup(const std::string& name, std::function<void()> action) {
    if (auto* label = LabelText.Get()) label->SetText(name);
    pressedAction = std::move(action);
}

void RepeatButtonControl::OnPointerDown(const Engine::PointerEventData&) {
    pressed = true;
}

void RepeatButtonControl::OnPointerUp(const Engine::PointerEventData&) {
    pressed = false;
}

void RepeatButtonControl::Update() {
    // Setup may have been given an empty function, and calling one would throw.
    if (pressed && pressedAction) pressedAction();
}

}  // namespace Tarrow::DebugMenu::Controls
