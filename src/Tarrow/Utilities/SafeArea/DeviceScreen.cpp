/*
 * Picks the device profile behind all screen queries and converts dp to pixels with it.
 */
#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"

#include "Tarrow/Framework/ServiceLocator.h"

namespace Tarrow::Utilities {

const Platform::DeviceProfile& DeviceScreen::Profile() {
    static const Platform::DeviceProfile fallback = Platform::DeviceProfile::Default();
    // Looked up on each call, so a newly registered profile counts at once.
    const auto& registered = ServiceLocator<Platform::DeviceProfile>::Instance();
    return registered ? *registered : fallback;
}

float DeviceScreen::ConvertDPToPixels(float dp) {
    const Platform::DeviceProfile& profile = Profile();
    const float widthDp = profile.ScreenWidthDp();
    if (widthDp <= 0) return dp;
    // A screen 1080 px and 360 dp wide turns 10 dp into 30 px.
    return dp * static_cast<float>(profile.ScreenWidth) / widthDp;
}

}  // namespace Tarrow::Utilities
