#pragma once
// One thing an immediate-mode pass draws: a filled rectangle, a line of text or a picture, in screen pixels
// with the origin at the top-left corner, in drawing order.

#include <memory>
#include <optional>
#include <string>

#include "engine/Render/Color.h"
#include "engine/Render/RectF.h"

namespace Engine {
class Texture;
}

namespace Engine::Gui {

struct GuiCommand {
    enum class Kind { Fill, Text, Picture };
    enum class Align { Left, Center };

    Kind kind = Kind::Fill;
    RectF rect;
    Color color;
    // Text only: set inside `rect`, vertically centred.
    std::string text;
    float fontSize = 0;
    Align align = Align::Left;
    std::optional<RectF> clip;
    // Picture only: the whole texture over `rect`, tinted by `color`, turned clockwise by quarter turns.
    std::shared_ptr<const Texture> texture;
    int quarterTurns = 0;
};

}  // namespace Engine::Gui
