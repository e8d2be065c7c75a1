#include "ui_toolkit/Screen/ScreenOrientationManager.h"

#include <utility>

#include "ui_toolkit/Screen/DeviceScreen.h"

namespace UiToolkit {

void ScreenOrientationManager::Awake() {
    const auto profile = DeviceScreen::MutableProfile();
    const bool tablet = profile->IsTablet();
    autorotateToPortrait_ = !tablet;
    autorotateToLandscape_ = tablet;
    profile->Orientation =
        tablet ? Platform::ScreenOrientation::LandscapeLeft : Platform::ScreenOrientation::Portrait;
    // Locking turns the screen: its longer side follows the fixed orientation.
    const bool wide = profile->ScreenWidth > profile->ScreenHeight;
    if (wide != tablet && profile->ScreenWidth != profile->ScreenHeight) {
        std::swap(profile->ScreenWidth, profile->ScreenHeight);
        std::swap(profile->SafeArea.Width, profile->SafeArea.Height);
    }
}

}  // namespace UiToolkit
