#include "ui_toolkit/Screen/ScreenOrientationManager.h"

#include <memory>
#include <utility>

#include "Tarrow/Framework/ServiceLocator.h"
#include "platform/DeviceProfile.h"

namespace UiToolkit {

void ScreenOrientationManager::Awake() {
    using Slot = Tarrow::ServiceLocator<Platform::DeviceProfile>;
    if (!Slot::Instance()) Slot::SetInstance(std::make_shared<Platform::DeviceProfile>());
    const auto& profile = Slot::Instance();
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
