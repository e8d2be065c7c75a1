#include "engine/Gui/GuiInput.h"

#include "engine/World.h"

namespace Engine::Gui {

GuiInput* GuiInput::Find(const World& world) {
    const auto found = world.FindObjectsOfType<GuiInput>();
    return found.empty() ? nullptr : found.front();
}

std::optional<Vector2> GuiInput::TakePress() {
    if (presses_.empty()) return std::nullopt;
    const Vector2 press = presses_.front();
    presses_.pop_front();
    return press;
}

}  // namespace Engine::Gui
