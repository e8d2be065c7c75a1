/*
 * Converts the safe rectangle, whose origin is the bottom-left corner, into edge insets: the
 * origin gives left and bottom, the remainder gives right and top.
 */
#include "Tarrow/Utilities/SafeArea/SafeAreaProvider.h"

#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"

namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders {

float SafeAreaProvider::TopNotchHeight() const {
    const auto safe = DeviceScreen::SafeArea();
    // Height 2000 with a safe area of Y 50 and Height 1850 leaves 100.
    return static_cast<float>(DeviceScreen::Height()) - safe.Height - safe.Y;
}

float SafeAreaProvider::BottomNotchHeight() const {
    return DeviceScreen::SafeArea().Y;
}

float SafeAreaProvider::LeftNotchWidth() const {
    return DeviceScreen::SafeArea().X;
}

float SafeAreaProvider::RightNotchWidth() const {
    const auto safe = DeviceScreen::SafeArea();
    return static_cast<float>(DeviceScreen::Width()) - safe.Width - safe.X;
}

}  // namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders
