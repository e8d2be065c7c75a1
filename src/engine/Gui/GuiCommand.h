#pragma once
// One thing an immediate-mode pass draws: a filled rectangle or a line of text, in screen pixels with the
// origin at the top-left corner, in drawing order.

#include <optional>
#include <string>

#include "engine/Render/Color.h"
#include "engine/Render/RectF.h"

namespace Engine::Gui {

struct GuiCommand {
    enum class Kind { Fill, Text };
    enum class Align { Left, Center };

    Kind kind = Kind::Fill;
    RectF rect;
    Color color;
    // Text only: set inside `rect`, vertically centred.
    std::string text;
    float fontSize = 0;
    Align align = Align::Left;
    std::optional<RectF> clip;
};

}  // namespace Engine::Gui
