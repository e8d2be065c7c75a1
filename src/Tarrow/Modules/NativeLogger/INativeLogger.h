#pragma once
// The platform's system log, one operation per level.

#include <string>

namespace Tarrow::Modules::NativeLogger {

class INativeLogger {
public:
    virtual ~INativeLogger() = default;
    virtual void LogVerbose(const std::string& message) = 0;
    virtual void LogDebug(const std::string& message) = 0;
    virtual void LogInfo(const std::string& message) = 0;
    virtual void LogWarning(const std::string& message) = 0;
    virtual void LogError(const std::string& message) = 0;
};

}  // namespace Tarrow::Modules::NativeLogger
