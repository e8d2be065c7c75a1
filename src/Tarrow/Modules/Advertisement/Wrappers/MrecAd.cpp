#include "Tarrow/Modules/Advertisement/Wrappers/MrecAd.h"

#include <cmath>
#include <limits>

#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "engine/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World/Camera.h"

namespace Tarrow::Modules::Advertisement::Wrappers {

namespace {

// Pixel coordinates come from layout arithmetic; a non-finite or far-off value must not reach the int
// conversion.
int ToPixel(double value) {
    if (std::isnan(value)) return 0;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    if (value <= low) return std::numeric_limits<int>::min();
    if (value >= high) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int RoundHalfToEven(float value) {
    const double floor = std::floor(static_cast<double>(value));
    const double rest = static_cast<double>(value) - floor;
    double rounded = rest > 0.5 ? floor + 1 : floor;
    if (rest == 0.5 && std::fmod(floor, 2.0) != 0) rounded = floor + 1;
    return ToPixel(rounded);
}

}  // namespace

void MrecAd::Initialize(Mediation::Api::AdUnits::IMrecUnit* unit) {
    _mrecUnit = unit;
    ABannerAd::Initialize();
}

bool MrecAd::Show(int x, int y, bool shouldTransposePivotToTopLeft) {
    if (!_mrecUnit || !_mrecUnit->IsLoaded()) return false;
    // The desktop build is the device build, so there is no editor's flipped reading of y here.
    const int fromTop = ToPixel(static_cast<double>(Utilities::DeviceScreen::Height()) - y);
    _mrecUnit->SetPosition(x, fromTop, shouldTransposePivotToTopLeft);
    return Show();
}

bool MrecAd::Show(Engine::Ui::Vec2 offset, bool pivotOnTopLeft) {
    return Show(RoundHalfToEven(offset.x), RoundHalfToEven(offset.y), pivotOnTopLeft);
}

bool MrecAd::Show(const Engine::Ui::RectTransform& placeholder, bool isCanvasOverlay) {
    if (!_mrecUnit || !_mrecUnit->IsLoaded()) return false;
    Engine::Vector3 position = placeholder.WorldPosition();
    if (!isCanvasOverlay) {
        if (const auto* camera = Engine::Camera::Main(placeholder.GetWorld()))
            position = camera->WorldToScreenPoint(position);
    }
    return Show(ToPixel(std::trunc(position.x)), ToPixel(std::trunc(position.y)), true);
}

}  // namespace Tarrow::Modules::Advertisement::Wrappers
