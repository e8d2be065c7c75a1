#pragma once
// Captures the engine log for one test, with the log switched on and stderr echo off.

#include <string>
#include <vector>

#include "platform/LogSink.h"

class LogCapture {
public:
    LogCapture() {
        auto& sink = Platform::LogSink::Instance();
        sink.SetEnabled(true);
        sink.SetEcho(false);
        sink.StartCapture();
    }
    ~LogCapture() { Platform::LogSink::Instance().StopCapture(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Platform::LogEntry> Take() { return Platform::LogSink::Instance().TakeCaptured(); }
    // The error messages logged so far (what Take has not taken yet joins them).
    std::vector<std::string> Errors() {
        for (auto& entry : Platform::LogSink::Instance().TakeCaptured())
            if (entry.Level == Platform::LogLevel::Error) errors_.push_back(entry.Message);
        return errors_;
    }

private:
    std::vector<std::string> errors_;
};
