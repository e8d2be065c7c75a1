#pragma once
// Picks the system log of the running platform: Android, iOS, or none.

#include <memory>

#include "Tarrow/Modules/NativeLogger/INativeLogger.h"

namespace Tarrow::Modules::NativeLogger {

class NativeLoggerFactory {
public:
    static std::shared_ptr<INativeLogger> CreateImplementation();
};

}  // namespace Tarrow::Modules::NativeLogger
