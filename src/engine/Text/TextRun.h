#pragma once
// A stretch of text with one style, as rich-text parsing leaves it.

#include <string>

#include "engine/Ui/Color.h"

namespace Engine {

struct TextRun {
    std::string Text;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool HasColor = false;  // else the label's colour
    Ui::Color Color;
    float Size = 0;    // font size in canvas units
    std::string Link;  // empty outside links

    bool SameStyle(const TextRun& other) const {
        return Bold == other.Bold && Italic == other.Italic && Underline == other.Underline &&
               HasColor == other.HasColor && Color == other.Color && Size == other.Size && Link == other.Link;
    }
};

}  // namespace Engine
