#pragma once
// Insets of a layout group's content, in canvas units.

namespace Engine::Ui {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    // Along an axis: 0 horizontal (left + right), 1 vertical (top + bottom).
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    // The inset at the start of an axis: left, or top (layout runs top-down).
    float Start(int axis) const { return axis == 0 ? left : top; }
};

}  // namespace Engine::Ui
