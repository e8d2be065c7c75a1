#pragma once
// The frame the app's own dialogs over the game share: the skin's font sized from the screen width, the
// game shaded, the window centred at the given shares of the screen.

#include <cmath>

#include "engine/Gui/GuiSkin.h"
#include "engine/Gui/ImmediateGui.h"
#include "engine/Render/RectF.h"

namespace HeartsApp {

struct OverlayDialogFrame {
    Engine::RectF Window;
    float FontSize = 0;

    static OverlayDialogFrame Begin(Engine::Gui::ImmediateGui& gui, Engine::Gui::GuiSkin& skin, float fontScale,
                                    float widthShare, float heightShare, Engine::Color shade) {
        const float width = gui.ScreenWidth();
        const float height = gui.ScreenHeight();
        const float size = std::floor(width * fontScale);
        skin.window.fontSize = skin.label.fontSize = skin.button.fontSize = skin.textArea.fontSize = size;
        gui.SetSkin(skin);
        gui.DrawRect({0, 0, width, height}, shade);
        return {{width * (1 - widthShare) / 2, height * (1 - heightShare) / 2, width * widthShare, height * heightShare},
                size};
    }
};

}  // namespace HeartsApp
