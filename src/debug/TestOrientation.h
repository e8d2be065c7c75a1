#pragma once
// Buttons that try the screen's orientation settings: the four auto-rotation flags, every orientation,
// and the tablet and phone presets.

#include "engine/Component.h"
#include "engine/Gui/IGuiDrawer.h"
#include "engine/Render/RectF.h"

namespace Hearts {

class TestOrientation : public Engine::Component, public Engine::Gui::IGuiDrawer {
    ENGINE_TYPE_NAME("Hearts.TestOrientation")

public:
    // Where the controls' window sits on the screen (scene data).
    Engine::RectF Area{24, 780, 640, 880};

    void OnGUI(Engine::Gui::ImmediateGui& gui) override;
    static void DrawPureTesting(Engine::Gui::ImmediateGui& gui);
    static void DrawTabletPhoneSwitch(Engine::Gui::ImmediateGui& gui);
    // The presets the two switch buttons apply.
    static void SetTablet();
    static void SetPhone();
};

}  // namespace Hearts
