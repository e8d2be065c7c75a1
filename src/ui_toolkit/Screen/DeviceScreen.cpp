/*
 * Reads the device profile from the service slot, as a copy for readers or as the shared object
 * for callers that change it.
 */
#include "ui_toolkit/Screen/DeviceScreen.h"

#include "Tarrow/Framework/ServiceLocator.h"

namespace UiToolkit {

using Slot = Tarrow::ServiceLocator<Platform::DeviceProfile>;

Platform::DeviceProfile DeviceScreen::Profile() {
    const auto& profile = Slot::Instance();
    return profile ? *profile : Platform::DeviceProfile::Default();
}

std::shared_ptr<Platform::DeviceProfile> DeviceScreen::MutableProfile() {
    // The new profile goes into the slot, so changes made through the returned pointer show in
    // later Profile calls.
    if (!Slot::Instance()) Slot::SetInstance(std::make_shared<Platform::DeviceProfile>());
    return Slot::Instance();
}

}  // namespace UiToolkit
