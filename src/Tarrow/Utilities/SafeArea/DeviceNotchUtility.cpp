/*
 * Answers inset queries from one shared provider and formats them, with the screen's size and safe
 * area, as a readable dump.
 */
#include "Tarrow/Utilities/SafeArea/DeviceNotchUtility.h"

#include <memory>

#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "Tarrow/Utilities/SafeArea/NotchProviderFactory.h"
#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow::Utilities::DeviceNotchUtility {

const NotchProviders::INotchProvider& DeviceNotchUtility::Provider() {
    // A function-local static, so the factory runs once even when threads race here. The factory
    // must not return null, as the result is dereferenced unchecked.
    static const std::unique_ptr<NotchProviders::INotchProvider> provider =
        NotchProviderFactory::CreateNotchProvider();
    return *provider;
}

std::string DeviceNotchUtility::DebugString() {
    const auto safe = DeviceScreen::SafeArea();
    // Arguments match the placeholders by index, 0 to 14, so a new line needs its values at the
    // same position.
    return TextFormat::Format(
        "Notch Data\n"
        "Has Notch: {0}\n"
        "Top: {1}, height: {2}\n"
        "Bottom: {3}, height: {4}\n"
        "Left: {5}, width: {6}\n"
        "Right: {7}, width: {8}\n"
        "Screen Size: {9} x {10}\n"
        "Screen.safeArea: (x:{11}, y:{12}, width:{13}, height:{14})\n",
        HasNotch(), HasTopNotch(), TopNotchHeight(), HasBottomNotch(), BottomNotchHeight(), HasLeftNotch(),
        LeftNotchWidth(), HasRightNotch(), RightNotchWidth(), DeviceScreen::Width(), DeviceScreen::Height(),
        safe.X, safe.Y, safe.Width, safe.Height);
}

}  // namespace Tarrow::Utilities::DeviceNotchUtility
