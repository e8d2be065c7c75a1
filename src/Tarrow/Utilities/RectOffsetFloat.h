/*
 * A plain value type that also sums its insets per axis, giving the space they take from a width
 * or a height.
 */
#pragma once
// Insets on the four sides, in floats.

namespace Tarrow {

class RectOffsetFloat {
public:
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    constexpr RectOffsetFloat() = default;
    // The order is left, right, top, bottom.
    constexpr RectOffsetFloat(float leftInset, float rightInset, float topInset, float bottomInset)
        : left(leftInset), right(rightInset), top(topInset), bottom(bottomInset) {}

    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
};

}  // namespace Tarrow
