#pragma once
// The system log for games: forwards to the implementation start-up put in the slot (an empty slot
// raises ModuleNotInitializedException).

#include <string>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/NativeLogger/INativeLogger.h"

namespace Tarrow::Modules::NativeLogger {

class NativeLogger : public ServiceLocator<INativeLogger> {
public:
    void Verbose(const std::string& message) const { Filled().LogVerbose(message); }
    void Debug(const std::string& message) const { Filled().LogDebug(message); }
    void Info(const std::string& message) const { Filled().LogInfo(message); }
    void Warning(const std::string& message) const { Filled().LogWarning(message); }
    void Error(const std::string& message) const { Filled().LogError(message); }

private:
    static INativeLogger& Filled();
};

}  // namespace Tarrow::Modules::NativeLogger
