#pragma once
// One message of the in-app console's list.

#include <cstdint>
#include <string>

#include "engine/Console/LogType.h"

namespace Engine {

struct LogConsoleEntry {
    std::uint64_t Id = 0;  // arrival number, from 1
    std::string Message;
    std::string StackTrace;
    LogType Type = LogType::Log;
    std::string Timestamp;      // "HH:MM:SS", the row's short form
    std::string FullTimestamp;  // "YYYY-MM-DD HH:MM:SS.mmm" (local time); empty when not stamped
};

}  // namespace Engine
