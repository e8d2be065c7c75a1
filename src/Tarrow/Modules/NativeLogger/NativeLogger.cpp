/*
 * Reads the slot anew for every message, so a call either reaches the logger found there or throws
 * before anything is written.
 */
#include "Tarrow/Modules/NativeLogger/NativeLogger.h"

#include "Tarrow/Framework/ModuleNotInitializedException.h"

namespace Tarrow::Modules::NativeLogger {

INativeLogger& NativeLogger::Filled() {
    const auto& logger = Instance();
    if (!logger) throw ModuleNotInitializedException("Tarrow.Modules.NativeLogger.INativeLogger");
    return *logger;
}

}  // namespace Tarrow::Modules::NativeLogger
