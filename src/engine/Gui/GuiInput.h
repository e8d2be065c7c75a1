#pragma once
// Presses for the immediate-mode UI, as a component on one scene object: whoever reports the pointer (a
// back end, a test script) queues a press here, and the next GUI pass hands it to the control under it.
// One press per pass; later ones wait for the following passes.

#include <deque>
#include <optional>

#include "engine/Component.h"
#include "engine/Math/Vector2.h"

namespace Engine::Gui {

class GuiInput final : public Component {
    ENGINE_TYPE_NAME("Engine.Gui.GuiInput")

public:
    // The first active one in the world, else null.
    static GuiInput* Find(const World& world);

    // A press (down and up) at a target pixel, top-left origin.
    void Press(Vector2 screenPixel) { presses_.push_back(screenPixel); }
    std::optional<Vector2> TakePress();
    size_t Pending() const { return presses_.size(); }

private:
    std::deque<Vector2> presses_;
};

}  // namespace Engine::Gui
