/*
 * Picks a horizontal layout group's spacing once, at Start, from the shape that ScreenShapeTest
 * reports.
 */
#include "ui_toolkit/Widgets/ChangeSpacingBasedOnAspectRatio.h"

#include "ui_toolkit/Widgets/ScreenShapeTest.h"

namespace UiToolkit {

void ChangeSpacingBasedOnAspectRatio::Start() {
    Engine::Ui::HorizontalLayoutGroup* group = layout.Get();
    if (!group) return;
    switch (ScreenShapeTest::Current()) {
        case ScreenShape::Landscape:
            group->SetSpacing(kLandscapeSpacing);
            break;
        case ScreenShape::Portrait16By9:
            group->SetSpacing(k16By9Spacing);
            break;
        // A tall portrait screen, such as 1080 by 2400, leaves the group untouched.
        case ScreenShape::PortraitTall:
            break;
    }
}

}  // namespace UiToolkit
