#pragma once
// The switches of the Android app declination that the start-up reads while it registers its modules.
// Until the app configuration is wired in, the app (or a test) puts them in
// ServiceLocator<StartupDeclination>; an empty slot means there is no declination, and the module
// collection fails as it does without an AppDeclinationManager.

#include <stdexcept>

#include "Tarrow/Framework/ServiceLocator.h"

namespace Tarrow {

struct StartupDeclination {
    bool EnableAsynchronousInitialization = false;
    bool VipEnabled = false;
    bool SharingEnabled = false;

    static StartupDeclination Current() {
        const auto& declination = ServiceLocator<StartupDeclination>::Instance();
        if (!declination)
            throw std::runtime_error("There is no AppDeclinationManager: the app declination is missing");
        return *declination;
    }
};

}  // namespace Tarrow
