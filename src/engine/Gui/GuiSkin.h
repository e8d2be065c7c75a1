#pragma once
// The styles of every immediate-mode control kind. The default skin is a dark, plain developer look.

#include "engine/Gui/GuiStyle.h"

namespace Engine::Gui {

struct GuiSkin {
    GuiStyle window{14, Color::White(), {0.16f, 0.16f, 0.18f, 0.94f}, 8};
    GuiStyle box{14, Color::White(), {0.26f, 0.26f, 0.30f, 0.9f}, 6};
    GuiStyle label{14, Color::White(), Color::Clear(), 2};
    GuiStyle button{14, Color::White(), {0.30f, 0.36f, 0.50f, 1}, 6};
    GuiStyle toggle{14, Color::White(), {0.30f, 0.36f, 0.50f, 1}, 6};
    GuiStyle textArea{14, Color::White(), {0.10f, 0.10f, 0.12f, 1}, 4};
    // Between controls stacked in a group.
    float spacing = 4;
    // Controls that do not take presses are drawn with their colours' alpha times this.
    float disabledAlpha = 0.4f;
};

}  // namespace Engine::Gui
