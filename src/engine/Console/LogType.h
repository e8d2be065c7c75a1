#pragma once
// The engine's log types, in the engine's numbering, and the one each level of the engine log maps to.

#include "platform/LogSink.h"

namespace Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

constexpr LogType LogTypeOf(Platform::LogLevel level) {
    switch (level) {
        case Platform::LogLevel::Info: return LogType::Log;
        case Platform::LogLevel::Warning: return LogType::Warning;
        case Platform::LogLevel::Error: return LogType::Error;
        case Platform::LogLevel::Exception: return LogType::Exception;
        case Platform::LogLevel::Assert: return LogType::Assert;
    }
    return LogType::Log;
}

// Error, assert and exception count as errors in the console's counters.
constexpr bool IsErrorType(LogType type) {
    return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

const char* ToString(LogType type);

}  // namespace Engine
