/*
 * Draws its controls straight from the static screen settings and writes presses back to them,
 * keeping no copy. A change made by a preset therefore shows in the toggles on the next pass, as
 * does one made elsewhere.
 */
#include "debug/TestOrientation.h"

#include <string>

#include "debug/HarnessSkin.h"
#include "engine/Gui/ImmediateGui.h"
#include "ui_toolkit/Screen/ScreenSettings.h"

namespace Hearts {

using Settings = UiToolkit::ScreenSettings;

namespace {

std::string Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void TestOrientation::OnGUI(Engine::Gui::ImmediateGui& gui) {
    gui.SetSkin(HarnessSkin::Large());
    gui.Window(2, Area, "TestOrientation", [&] {
        DrawPureTesting(gui);
        DrawTabletPhoneSwitch(gui);
    });
}

void TestOrientation::DrawPureTesting(Engine::Gui::ImmediateGui& gui) {
    // The label shows the value before the press; a press stores the opposite.
    if (gui.Button("Auto Landscape Left " + Flag(Settings::AutorotateToLandscapeLeft())))
        Settings::SetAutorotateToLandscapeLeft(!Settings::AutorotateToLandscapeLeft());
    if (gui.Button("Auto Landscape Right " + Flag(Settings::AutorotateToLandscapeRight())))
        Settings::SetAutorotateToLandscapeRight(!Settings::AutorotateToLandscapeRight());
    if (gui.Button("Auto Portrait " + Flag(Settings::AutorotateToPortrait())))
        Settings::SetAutorotateToPortrait(!Settings::AutorotateToPortrait());
    if (gui.Button("Auto Portrait Up " + Flag(Settings::AutorotateToPortraitUpsideDown())))
        Settings::SetAutorotateToPortraitUpsideDown(!Settings::AutorotateToPortraitUpsideDown());
    gui.Space(20);
    gui.Label(std::string("Orientation: ") + Platform::ToString(Settings::Orientation()));
    // Read once: a press below turns the device, and the rest of this pass draws what it started with.
    const auto current = Settings::Orientation();
    for (const auto orientation : Settings::Orientations) {
        // The orientation already in force is drawn disabled, so only a different one can be
        // chosen.
        gui.SetEnabled(orientation != current);
        if (gui.Button(std::string("Set ") + Platform::ToString(orientation))) Settings::SetOrientation(orientation);
    }
    // The enabled state outlasts the loop, so without this the preset buttons drawn next could
    // come out disabled.
    gui.SetEnabled(true);
}

void TestOrientation::DrawTabletPhoneSwitch(Engine::Gui::ImmediateGui& gui) {
    gui.Space(20);
    if (gui.Button("Set Tablet")) SetTablet();
    if (gui.Button("Set Phone")) SetPhone();
}

// Writes all four flags, so nothing of the phone preset remains: both landscape directions are
// allowed, both portrait ones are not, and LandscapeLeft is set.
void TestOrientation::SetTablet() {
    Settings::SetAutorotateToPortrait(false);
    Settings::SetAutorotateToPortraitUpsideDown(false);
    Settings::SetAutorotateToLandscapeLeft(true);
    Settings::SetAutorotateToLandscapeRight(true);
    Settings::SetOrientation(Platform::ScreenOrientation::LandscapeLeft);
}

// The counterpart allows upright portrait alone; upside down stays off here as well.
void TestOrientation::SetPhone() {
    Settings::SetAutorotateToPortrait(true);
    Settings::SetAutorotateToPortraitUpsideDown(false);
    Settings::SetAutorotateToLandscapeLeft(false);
    Settings::SetAutorotateToLandscapeRight(false);
    Settings::SetOrientation(Platform::ScreenOrientation::Portrait);
}

}  // namespace Hearts
