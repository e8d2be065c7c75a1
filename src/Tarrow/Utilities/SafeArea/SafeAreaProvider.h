#pragma once
// Insets from the device's current safe area, at every call.

#include "Tarrow/Utilities/SafeArea/INotchProvider.h"

namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders {

class SafeAreaProvider final : public INotchProvider {
public:
    float TopNotchHeight() const override;
    float BottomNotchHeight() const override;
    float LeftNotchWidth() const override;
    float RightNotchWidth() const override;
};

}  // namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders
