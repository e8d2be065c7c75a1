/*
 * Switches the LogSink capture on for the lifetime of the object and filters out the messages
 * logged as errors.
 */
#pragma once
// Captures the log for one test, muted on stderr.

#include <string>
#include <vector>

#include "platform/LogSink.h"

class LogCapture {
public:
    LogCapture() {
        Platform::LogSink::Instance().SetEcho(false);
        Platform::LogSink::Instance().StartCapture();
    }
    ~LogCapture() { Platform::LogSink::Instance().StopCapture(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Messages pile up over calls, so the result holds the earlier errors as well as the new ones.
    std::vector<std::string> Errors() {
        for (auto& entry : Platform::LogSink::Instance().TakeCaptured())
            if (entry.Level == Platform::LogLevel::Error) errors_.push_back(entry.Message);
        return errors_;
    }

private:
    std::vector<std::string> errors_;
};
