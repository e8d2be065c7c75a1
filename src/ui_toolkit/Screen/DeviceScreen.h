#pragma once
// The screen and device class as the device profile in ServiceLocator<Platform::DeviceProfile> gives
// them (the default profile when the slot is empty). Read afresh at every call, so a turned profile is
// seen at once.

#include <memory>

#include "platform/DeviceProfile.h"

namespace UiToolkit {

class DeviceScreen {
public:
    static Platform::DeviceProfile Profile();
    // The profile in the slot, put there first when the slot is empty.
    static std::shared_ptr<Platform::DeviceProfile> MutableProfile();
    static int Width() { return Profile().ScreenWidth; }
    static int Height() { return Profile().ScreenHeight; }
    static float Dpi() { return Profile().Density * 160.0f; }
    static bool IsTablet() { return Profile().IsTablet(); }
};

}  // namespace UiToolkit
