/*
 * Keeps a stack of handler pointers and, in each Update, passes a back press to the top one.
 * Handlers come and go through PushHandler and PopHandler, and a scene unload empties the stack.
 */
#include "ui_toolkit/EscButton/EscButton.h"

#include <algorithm>

#include "engine/Input/InputSystem.h"
#include "engine/World.h"

namespace UiToolkit {

void EscButton::PushHandler(IEscButtonHandler& handler) {
    handlers.push_back(&handler);
}

void EscButton::PopHandler(const IEscButtonHandler& handler) {
    const auto found = std::find(handlers.rbegin(), handlers.rend(), &handler);
    // The base of a reverse iterator lies one past its element, so it is advanced first. With A,
    // B, A on the stack, popping A erases the last entry and leaves A, B.
    if (found != handlers.rend()) handlers.erase(std::next(found).base());
}

void EscButton::OnPressEscButton() {
    // Nothing is touched after the call, so the handler may pop itself while answering.
    if (!handlers.empty()) handlers.back()->OnEscButtonPressed();
}

void EscButton::OnAwake() {
    unloadToken_ = GetWorld().SceneUnloaded().Subscribe([this](const std::string&) { handlers.clear(); });
}

void EscButton::OnDestruction() {
    GetWorld().SceneUnloaded().Unsubscribe(unloadToken_);
}

void EscButton::Update() {
    const Engine::InputSystem* input = Engine::InputSystem::Find(GetWorld());
    if (input && input->BackKeyDown()) OnPressEscButton();
}

}  // namespace UiToolkit
