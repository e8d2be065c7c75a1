#pragma once
// Presses for the immediate-mode UI, as a component on one scene object: whoever reports the pointer (a
// back end, a test script) queues a press here, and the next GUI pass hands it to the control under it.
// One press per pass; later ones wait for the following passes. The pointer's back ends hand a press to
// the GUI instead of the UI and the world when it lands on what the last pass drew to be pressed (a window
// or a button).

#include <deque>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math/Vector2.h"
#include "engine/Render/RectF.h"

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

    // What the last pass drew that takes presses.
    void SetCovered(std::vector<RectF> covered) { covered_ = std::move(covered); }
    bool Covers(Vector2 screenPixel) const;
    // A pointer press for the GUI: queued and true when the last pass covers the pixel.
    bool TakeIfCovered(Vector2 screenPixel);

private:
    std::deque<Vector2> presses_;
    std::vector<RectF> covered_;
};

}  // namespace Engine::Gui
