#pragma once
// The four insets of the screen in pixels.

namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders {

class INotchProvider {
public:
    virtual ~INotchProvider() = default;
    virtual float TopNotchHeight() const = 0;
    virtual float BottomNotchHeight() const = 0;
    virtual float LeftNotchWidth() const = 0;
    virtual float RightNotchWidth() const = 0;
};

}  // namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders
