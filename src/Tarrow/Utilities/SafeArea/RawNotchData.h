#pragma once
// Insets of the portrait screen in pixels, as a development file gives them.

namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders {

struct RawNotchData {
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    float Left = 0;
};

}  // namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders
