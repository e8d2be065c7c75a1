#pragma once
// An axis-aligned rectangle: x, y is the top-left corner in pixels (screen or texture), y grows downwards.

namespace Engine {

struct RectF {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    bool Contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    friend bool operator==(const RectF&, const RectF&) = default;
};

}  // namespace Engine
