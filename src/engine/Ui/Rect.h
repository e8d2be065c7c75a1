/*
 * Plain value type with y growing upwards; corners and centre are worked out on each call.
 */
#pragma once
// An axis-aligned rectangle: its bottom-left corner and size.

#include "engine/Ui/Vec2.h"

namespace Engine::Ui {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // Edges count as inside, so a point on the border between two touching rectangles is in both.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace Engine::Ui
