/*
 * Picks a vertical layout group's spacing once, at Start, from the screen's shape; a later change
 * of shape is not followed.
 */
#include "ui_toolkit/Widgets/ChangeVerticallLayoutSpacingBasedOnAspectRatio.h"

#include "ui_toolkit/Widgets/ScreenShapeTest.h"

namespace UiToolkit {

void ChangeVerticallLayoutSpacingBasedOnAspectRatio::Start() {
    Engine::Ui::VerticalLayoutGroup* group = layout.Get();
    if (!group) return;
    switch (ScreenShapeTest::Current()) {
        case ScreenShape::Landscape:
            // The target is 0 until it is configured, and that 0 is applied like any other value.
            group->SetSpacing(targetSpacingForLandscape);
            break;
        case ScreenShape::Portrait16By9:
            group->SetSpacing(targetSpacingFor16by9);
            break;
        case ScreenShape::PortraitTall:
            break;
    }
}

}  // namespace UiToolkit
