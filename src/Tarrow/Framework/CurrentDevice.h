#pragma once
// The device the app runs on, as the platform describes it. The app (or a test) puts the profile in
// ServiceLocator<Platform::DeviceProfile>; until then the default profile answers.

#include "Tarrow/Framework/ServiceLocator.h"
#include "platform/DeviceProfile.h"

namespace Tarrow {

class CurrentDevice {
public:
    static Platform::DeviceProfile Get() {
        const auto& profile = ServiceLocator<Platform::DeviceProfile>::Instance();
        return profile ? *profile : Platform::DeviceProfile::Default();
    }
};

}  // namespace Tarrow
