#pragma once
// Picks the native dialogs of the running platform: Android, iOS, or none at all.

#include <memory>

#include "Tarrow/Modules/NativePopups/INativePopups.h"

namespace Tarrow::Modules::NativePopups {

class NativePopupsFactory {
public:
    static std::shared_ptr<INativePopups> CreateImplementation();
};

}  // namespace Tarrow::Modules::NativePopups
