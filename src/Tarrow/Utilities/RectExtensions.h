#pragma once
// Outlines of screen rectangles for the editor tools, drawn through the immediate-mode UI.

#include <array>

#include "Tarrow/Utilities/Color.h"
#include "engine/Ui/Rect.h"

namespace Tarrow {

class RectExtensions {
public:
    // The four boxes inside a screen rectangle's left, right, bottom and top edges (in that order), each
    // lineThickness wide. The rectangle has y upward from the bottom of the screen; the boxes are in the
    // GUI's downward y, top-left corners.
    static std::array<Engine::Ui::Rect, 4> OutlineBoxes(const Engine::Ui::Rect& rect, float lineThickness,
                                                        float screenHeight);
    // Draws those boxes in the colour on the current GUI pass; nothing while no immediate-mode UI is
    // registered (ServiceLocator<IGuiBoxDrawer>).
    static void OutlineRect(const Engine::Ui::Rect& rect, const Color& color, float lineThickness);
};

}  // namespace Tarrow
