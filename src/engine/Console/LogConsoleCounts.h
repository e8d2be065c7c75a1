#pragma once
// Messages by kind; errors take asserts and exceptions too. Counts stop at their largest value.

#include <cstdint>
#include <limits>

#include "engine/Console/LogType.h"

namespace Engine {

struct LogConsoleCounts {
    std::int64_t Logs = 0;
    std::int64_t Warnings = 0;
    std::int64_t Errors = 0;

    void Add(LogType type) {
        std::int64_t& count = IsErrorType(type) ? Errors : type == LogType::Warning ? Warnings : Logs;
        if (count < std::numeric_limits<std::int64_t>::max()) ++count;
    }
    // Only for a message counted before.
    void Remove(LogType type) {
        std::int64_t& count = IsErrorType(type) ? Errors : type == LogType::Warning ? Warnings : Logs;
        if (count > 0) --count;
    }
    LogConsoleCounts Since(const LogConsoleCounts& base) const {
        return {Logs - base.Logs, Warnings - base.Warnings, Errors - base.Errors};
    }
    bool operator==(const LogConsoleCounts&) const = default;
};

}  // namespace Engine
