/*
 * Sorts a width and height into one of three screen shapes, with Current() feeding in the size
 * from the device profile.
 */
#include <cmath>

#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "ui_toolkit/Widgets/ScreenShapeTest.h"

namespace UiToolkit {

ScreenShape ScreenShapeTest::Current() {
    const Platform::DeviceProfile& profile = Tarrow::Utilities::DeviceScreen::Profile();
    return Of(profile.ScreenWidth, profile.ScreenHeight);
}

ScreenShape ScreenShapeTest::Of(int width, int height) {
    if (width >= height) return ScreenShape::Landscape;
    const double ratio = static_cast<double>(width) / height;
    // The boundary lies halfway, at 0.52: 1080 by 1920 gives 0.5625 and counts as 16:9, 1080 by
    // 2340 gives about 0.46 and counts as tall.
    return std::fabs(ratio - 0.56) < std::fabs(ratio - 0.48) ? ScreenShape::Portrait16By9
                                                             : ScreenShape::PortraitTall;
}

}  // namespace UiToolkit
