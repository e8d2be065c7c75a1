/*
 * Doubles font size and padding of six styles, and the spacing, on a fresh copy of the default
 * skin.
 */
#include "debug/HarnessSkin.h"

namespace Hearts {

Engine::Gui::GuiSkin HarnessSkin::Large() {
    Engine::Gui::GuiSkin skin;
    for (auto* style : {&skin.window, &skin.box, &skin.label, &skin.button, &skin.toggle, &skin.textArea}) {
        style->fontSize *= Scale;
        style->padding *= Scale;
    }
    skin.spacing *= Scale;
    return skin;
}

}  // namespace Hearts
