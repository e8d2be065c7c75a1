#pragma once
// How one kind of immediate-mode control looks: text size and colour, the fill behind it and the room
// between its edges and its text, all in screen pixels.

#include "engine/Render/Color.h"

namespace Engine::Gui {

struct GuiStyle {
    float fontSize = 14;
    Color text = Color::White();
    Color background = Color::Clear();
    float padding = 4;
};

}  // namespace Engine::Gui
