/*
 * Asks the device profile once, in Awake, whether it is a tablet and derives the auto-rotation
 * flags and the orientation from that answer. The getters read ScreenSettings rather than a copy,
 * so they also show changes made there by other code.
 */
#include "ui_toolkit/Screen/ScreenOrientationManager.h"

#include <memory>

#include "Tarrow/Framework/ServiceLocator.h"
#include "platform/DeviceProfile.h"
#include "ui_toolkit/Screen/ScreenSettings.h"

namespace UiToolkit {

void ScreenOrientationManager::Awake() {
    using Slot = Tarrow::ServiceLocator<Platform::DeviceProfile>;
    // The profile may not be registered yet, and IsTablet needs one. ScreenSettings uses the same
    // slot, so SetOrientation below turns the very profile that is asked here.
    if (!Slot::Instance()) Slot::SetInstance(std::make_shared<Platform::DeviceProfile>());
    const bool tablet = Slot::Instance()->IsTablet();
    ScreenSettings::SetAutorotateToPortrait(!tablet);
    ScreenSettings::SetAutorotateToPortraitUpsideDown(false);
    ScreenSettings::SetAutorotateToLandscapeLeft(tablet);
    ScreenSettings::SetAutorotateToLandscapeRight(tablet);
    // Locking turns the screen: its longer side follows the fixed orientation.
    ScreenSettings::SetOrientation(tablet ? Platform::ScreenOrientation::LandscapeLeft
                                          : Platform::ScreenOrientation::Portrait);
}

bool ScreenOrientationManager::AutorotateToPortrait() const {
    return ScreenSettings::AutorotateToPortrait();
}
bool ScreenOrientationManager::AutorotateToPortraitUpsideDown() const {
    return ScreenSettings::AutorotateToPortraitUpsideDown();
}
bool ScreenOrientationManager::AutorotateToLandscapeLeft() const {
    return ScreenSettings::AutorotateToLandscapeLeft();
}
bool ScreenOrientationManager::AutorotateToLandscapeRight() const {
    return ScreenSettings::AutorotateToLandscapeRight();
}

}  // namespace UiToolkit
