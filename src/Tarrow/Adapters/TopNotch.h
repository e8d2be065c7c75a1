#pragma once
// ADAPTER, until the safe-area package lands (DeviceNotchUtility::HasTopNotch): a cut-out at the top
// is a safe area that stops short of the screen's top edge.

#include "Tarrow/Native/Native.h"

namespace Tarrow {

class TopNotch {
public:
    static bool HasTopNotch() {
        const auto device = Native::Device();
        const auto& safe = device.SafeArea;
        return static_cast<float>(device.ScreenHeight) - safe.Height - safe.Y > 0;
    }
};

}  // namespace Tarrow
