#pragma once
// Where content sits inside a rectangle: text alignment and layout groups' child alignment.

namespace Engine::Ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 at the start of the axis, 1 at its end; axis 1 counts from the top.
inline float AnchorFraction(TextAnchor anchor, int axis) {
    const int index = static_cast<int>(anchor);
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

}  // namespace Engine::Ui
