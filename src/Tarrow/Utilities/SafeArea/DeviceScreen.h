#pragma once
// The screen facts that the layout code asks the device for, read from the device profile registered in
// ServiceLocator<Platform::DeviceProfile> (the built-in default profile when none is). Stands in for the
// platform facade's screen queries until that facade exists; tests turn or resize the device by changing
// the registered profile.

#include "platform/DeviceProfile.h"

namespace Tarrow::Utilities {

class DeviceScreen {
public:
    static const Platform::DeviceProfile& Profile();
    static int Width() { return Profile().ScreenWidth; }
    static int Height() { return Profile().ScreenHeight; }
    // Pixels, origin at the bottom-left corner.
    static Platform::ScreenRect SafeArea() { return Profile().SafeArea; }
    static Platform::ScreenOrientation Orientation() { return Profile().Orientation; }
    static bool IsTablet() { return Profile().IsTablet(); }
    // The desktop build is the Android build.
    static bool IsMobilePlatform() { return true; }
    // dp × screen width in px ÷ screen width in dp.
    static float ConvertDPToPixels(float dp);
};

}  // namespace Tarrow::Utilities
