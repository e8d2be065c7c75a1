/*
 * Measures the screen through two sources: the main camera for world units and the device profile
 * for pixels and density. The diagonal needs only the profile, so it works without a camera.
 */
#include "ui_toolkit/Screen/ScreenHelper.h"

#include <cmath>

#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "engine/World.h"
#include "engine/World/Camera.h"

namespace UiToolkit {

Engine::Vector2 ScreenHelper::GetScreenWorldSize(const Engine::World& world) {
    const Engine::Camera* camera = Engine::Camera::Main(world);
    if (!camera) return {};
    const Platform::DeviceProfile& profile = Tarrow::Utilities::DeviceScreen::Profile();
    const Engine::Vector3 low = camera->ScreenToWorldPoint({0, 0, 0});
    const Engine::Vector3 high = camera->ScreenToWorldPoint(
        {static_cast<float>(profile.ScreenWidth), static_cast<float>(profile.ScreenHeight), 0});
    // The absolute values keep the size positive whichever way the camera's axes run.
    return {std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
}

float ScreenHelper::GetDeviceDiagonalSizeInInches() {
    const Platform::DeviceProfile& profile = Tarrow::Utilities::DeviceScreen::Profile();
    // Density counts in steps of 160 dots per inch: 2 gives 320 dpi, so 1080 x 1920 pixels measure
    // 3.375 x 6 inches.
    const float dpi = profile.Density * 160.0f;
    const float width = static_cast<float>(profile.ScreenWidth) / dpi;
    const float height = static_cast<float>(profile.ScreenHeight) / dpi;
    return std::sqrt(width * width + height * height);
}

float ScreenHelper::ConvertPixelsToUnits(const Engine::World& world, float pixels, bool useWidth) {
    const Engine::Camera* camera = Engine::Camera::Main(world);
    if (!camera) return 0;
    const float span = static_cast<float>(useWidth ? camera->PixelWidth() : camera->PixelHeight());
    // The orthographic size is half the view's height. With size 5 and a span of 1000 pixels, 100
    // pixels make 5 * 100 * 2 / 1000 = 1 unit.
    return camera->OrthographicSize() * pixels * 2 / span;
}

}  // namespace UiToolkit
