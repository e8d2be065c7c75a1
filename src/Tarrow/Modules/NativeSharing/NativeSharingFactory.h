#pragma once
// Picks direct sharing for the running platform: Android, iOS, or none.

#include <memory>

#include "Tarrow/Modules/NativeSharing/Interfaces/INativeSharing.h"

namespace Tarrow::Modules::NativeSharing {

class NativeSharingFactory {
public:
    static std::shared_ptr<Interfaces::INativeSharing> CreateImplementation();
};

}  // namespace Tarrow::Modules::NativeSharing
