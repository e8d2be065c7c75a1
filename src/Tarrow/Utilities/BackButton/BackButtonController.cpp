/*
 * Keeps a stack of listeners and offers it each back-key press seen during the per-frame update. A
 * press raises the static event first, then goes to the topmost listener that is not null.
 */
#include "Tarrow/Utilities/BackButton/BackButtonController.h"

#include <algorithm>

#include "Tarrow/Logging/Debug.h"
#include "engine/Input/InputSystem.h"

namespace Tarrow::Utilities::BackButton {

void BackButtonController::Register(IBackButtonListener* target) {
    // Erasing first keeps a listener in the list at most once through this method, so one
    // Unregister removes it.
    std::erase(listeners, target);
    listeners.push_back(target);
}

void BackButtonController::Unregister(IBackButtonListener* target) {
    auto it = std::find(listeners.begin(), listeners.end(), target);
    if (it != listeners.end()) listeners.erase(it);
}

void BackButtonController::Update() {
    const auto* input = Engine::InputSystem::Find(GetWorld());
    if (input && input->BackKeyDown()) OnBackButtonPressed();
}

void BackButtonController::OnBackButtonPressed() {
    if (onBackButtonPressedEvent_.HasListeners()) {
        try {
            onBackButtonPressedEvent_.Raise();
        } catch (const std::exception& e) {
            // Logged and not rethrown, so a failing event handler does not keep the press from the
            // stack.
            Debug::LogException(e);
        }
    }
    // A listener's own error reaches the caller.
    while (!listeners.empty()) {
        if (IBackButtonListener* top = listeners.back()) {
            top->OnBackButtonPressed();
            return;
        }
        // A null entry is dropped and the next one down is tried.
        listeners.pop_back();
    }
}

}  // namespace Tarrow::Utilities::BackButton
