#pragma once
// The system log as engine log lines, for tools and tests; the factory never picks it.

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/NativeLogger/INativeLogger.h"

namespace Tarrow::Modules::NativeLogger {

class NativeLoggerEditor final : public INativeLogger {
public:
    void LogVerbose(const std::string& message) override { Tarrow::Debug::Log(message); }
    void LogDebug(const std::string& message) override { Tarrow::Debug::Log(message); }
    void LogInfo(const std::string& message) override { Tarrow::Debug::Log(message); }
    void LogWarning(const std::string& message) override { Tarrow::Debug::LogWarning(message); }
    void LogError(const std::string& message) override { Tarrow::Debug::LogError(message); }
};

}  // namespace Tarrow::Modules::NativeLogger
