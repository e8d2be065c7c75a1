#pragma once
// Platforms without a system log: nothing is written.

#include "Tarrow/Modules/NativeLogger/INativeLogger.h"

namespace Tarrow::Modules::NativeLogger {

class NativeLoggerDummy : public INativeLogger {
public:
    void LogVerbose(const std::string&) override {}
    void LogDebug(const std::string&) override {}
    void LogInfo(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string&) override {}
};

}  // namespace Tarrow::Modules::NativeLogger
