#pragma once

#include <string_view>

#include "LogCapture.h"

// Whether a captured line of that level contains the text (the captured lines are taken).
inline bool Logged(LogCapture& log, Platform::LogLevel level, std::string_view text) {
    bool found = false;
    for (const auto& entry : log.Take())
        found |= entry.Level == level && entry.Message.find(text) != std::string::npos;
    return found;
}
