#pragma once
// The system log through the maker's Java logger plug-in, untagged.

#include "Tarrow/Modules/NativeLogger/INativeLogger.h"

namespace Tarrow::Modules::NativeLogger {

class NativeLoggerAndroid final : public INativeLogger {
public:
    void LogVerbose(const std::string& message) override;
    void LogDebug(const std::string& message) override;
    void LogInfo(const std::string& message) override;
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message) override;
};

}  // namespace Tarrow::Modules::NativeLogger
