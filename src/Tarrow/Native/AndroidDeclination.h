#pragma once
// The Android app configuration, as AppDeclinationManager holds it for every reader.

#include <stdexcept>

#include "Tarrow/Configuration/AppDeclinationManager.h"

namespace Tarrow {

class AndroidDeclination {
public:
    // Raises std::runtime_error when the scene has no AppDeclinationManager.
    static const AppDeclinationAndroid& Current() {
        const auto* manager = AppDeclinationManager::Instance();
        if (!manager) throw std::runtime_error("There is no AppDeclinationManager");
        return manager->GetDeclinationForCurrentPlatform();
    }
};

}  // namespace Tarrow
