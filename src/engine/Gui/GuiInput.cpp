/*
 * Holds presses first in, first out, and tests pixels against the rectangles of the last GUI pass:
 * a covered press joins the queue, an uncovered one is left to the caller.
 */
#include "engine/Gui/GuiInput.h"

#include "engine/World.h"

namespace Engine::Gui {

GuiInput* GuiInput::Find(const World& world) {
    return world.FindObjectOfType<GuiInput>();
}

std::optional<Vector2> GuiInput::TakePress() {
    if (presses_.empty()) return std::nullopt;
    const Vector2 press = presses_.front();
    presses_.pop_front();
    return press;
}

bool GuiInput::Covers(Vector2 screenPixel) const {
    for (const RectF& rect : covered_)
        if (rect.Contains(screenPixel.x, screenPixel.y)) return true;
    return false;
}

bool GuiInput::TakeIfCovered(Vector2 screenPixel) {
    if (!Covers(screenPixel)) return false;
    Press(screenPixel);
    return true;
}

}  // namespace Engine::Gui
