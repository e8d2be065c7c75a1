#pragma once
// A picture for UI images: a region of a named texture in pixels, with optional nine-slice borders
// (left, bottom, right, top) that keep their size when the image stretches.

#include <string>

#include "engine/Ui/Rect.h"

namespace Engine::Ui {

struct Sprite {
    std::string Texture;
    Rect Region;
    float BorderLeft = 0;
    float BorderBottom = 0;
    float BorderRight = 0;
    float BorderTop = 0;

    bool HasBorder() const { return BorderLeft > 0 || BorderBottom > 0 || BorderRight > 0 || BorderTop > 0; }
};

}  // namespace Engine::Ui
