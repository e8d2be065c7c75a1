/*
 * Keeps the flags in one process-wide object and the orientation in the device profile, which
 * SetOrientation also turns when needed.
 */
#include "ui_toolkit/Screen/ScreenSettings.h"

#include <memory>
#include <utility>

#include "Tarrow/Framework/ServiceLocator.h"

namespace UiToolkit {

namespace {

const std::shared_ptr<Platform::DeviceProfile>& Device() {
    using Slot = Tarrow::ServiceLocator<Platform::DeviceProfile>;
    if (!Slot::Instance()) Slot::SetInstance(std::make_shared<Platform::DeviceProfile>());
    return Slot::Instance();
}

bool IsLandscape(Platform::ScreenOrientation orientation) {
    return orientation == Platform::ScreenOrientation::LandscapeLeft ||
           orientation == Platform::ScreenOrientation::LandscapeRight;
}

}  // namespace

ScreenSettings::Flags& ScreenSettings::State() {
    // Built on first use, with all four flags on.
    static Flags flags;
    return flags;
}

Platform::ScreenOrientation ScreenSettings::Orientation() {
    return Device()->Orientation;
}

void ScreenSettings::SetOrientation(Platform::ScreenOrientation orientation) {
    const auto& profile = Device();
    profile->Orientation = orientation;
    const bool wide = profile->ScreenWidth > profile->ScreenHeight;
    // Setting LandscapeLeft on 1080 x 1920 gives 1920 x 1080; LandscapeRight after that swaps
    // nothing. A square screen is left out because it never counts as wide, so each landscape call
    // would swap its safe area again.
    if (wide != IsLandscape(orientation) && profile->ScreenWidth != profile->ScreenHeight) {
        std::swap(profile->ScreenWidth, profile->ScreenHeight);
        std::swap(profile->SafeArea.Width, profile->SafeArea.Height);
    }
}

}  // namespace UiToolkit
