#pragma once
// The device's insets in pixels: the parts of the screen that cut-outs and system bars cover.

#include <string>

#include "Tarrow/Utilities/SafeArea/INotchProvider.h"

namespace Tarrow::Utilities::DeviceNotchUtility {

class DeviceNotchUtility {
public:
    static float TopNotchHeight() { return Provider().TopNotchHeight(); }
    static float BottomNotchHeight() { return Provider().BottomNotchHeight(); }
    static float LeftNotchWidth() { return Provider().LeftNotchWidth(); }
    static float RightNotchWidth() { return Provider().RightNotchWidth(); }
    static bool HasTopNotch() { return TopNotchHeight() > 0; }
    static bool HasBottomNotch() { return BottomNotchHeight() > 0; }
    static bool HasLeftNotch() { return LeftNotchWidth() > 0; }
    static bool HasRightNotch() { return RightNotchWidth() > 0; }
    static bool HasNotch() { return HasTopNotch() || HasBottomNotch() || HasLeftNotch() || HasRightNotch(); }
    static std::string DebugString();

private:
    // Made on first use and kept for the process.
    static const NotchProviders::INotchProvider& Provider();
};

}  // namespace Tarrow::Utilities::DeviceNotchUtility
