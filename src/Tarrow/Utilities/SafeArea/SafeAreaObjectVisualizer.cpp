/*
 * Measures the insets once in Start and keeps the rectangle between them; OnGUI redraws that
 * stored rectangle, so a later rotation or resize does not move the outline.
 */
#include "Tarrow/Utilities/SafeArea/SafeAreaObjectVisualizer.h"

#include "Tarrow/Utilities/GuiBoxDrawer.h"
#include "Tarrow/Utilities/RectExtensions.h"
#include "Tarrow/Utilities/SafeArea/DeviceNotchUtility.h"
#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "engine/Gui/ImmediateGui.h"

namespace Tarrow::Utilities::SafeArea {

using DeviceNotchUtility::DeviceNotchUtility;

void SafeAreaObjectVisualizer::Start() {
    const float left = DeviceNotchUtility::LeftNotchWidth();
    const float bottom = DeviceNotchUtility::BottomNotchHeight();
    // Width and height lose both insets of their axis: a 1000 by 2000 screen with 100 on top and
    // 50 below gives {0, 50, 1000, 1850}.
    rect_ = {left, bottom,
             static_cast<float>(DeviceScreen::Width()) - left - DeviceNotchUtility::RightNotchWidth(),
             static_cast<float>(DeviceScreen::Height()) - bottom - DeviceNotchUtility::TopNotchHeight()};
}

void SafeAreaObjectVisualizer::OnGUI(Engine::Gui::ImmediateGui& gui) {
    // The insets are measured from the bottom; the outline helper turns them to the GUI's top-down y.
    GuiBoxDrawer::Scope drawOnThisPass(gui);
    RectExtensions::OutlineRect({rect_.x, rect_.y, rect_.width, rect_.height},
                                Color{LineColor.r, LineColor.g, LineColor.b, LineColor.a}, LineThickness);
}

}  // namespace Tarrow::Utilities::SafeArea
