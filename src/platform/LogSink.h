#pragma once
// The engine's own log: every log line of the program ends here. Thread-safe; tests capture it.

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CallSite.h"

namespace Platform {

enum class LogLevel { Info, Warning, Error, Exception, Assert };

const char* ToString(LogLevel level);

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Message;
    std::string Context;  // name of the object the line is about, may be empty
    CallSite Site;        // where the line was written
};

class LogSink {
public:
    using Subscriber = std::function<void(const LogEntry&)>;

    static LogSink& Instance();

    // The global switch that the library's logging facade sets; when off nothing is written or captured.
    void SetEnabled(bool enabled);
    bool IsEnabled() const;

    // Subscribers are called on the writing thread, outside the sink's lock.
    void Write(LogLevel level, std::string_view message, std::string_view context = {},
               CallSite site = CallSite::Here());
    void Info(std::string_view message, CallSite site = CallSite::Here()) {
        Write(LogLevel::Info, message, {}, site);
    }
    void Warning(std::string_view message, CallSite site = CallSite::Here()) {
        Write(LogLevel::Warning, message, {}, site);
    }
    void Error(std::string_view message, CallSite site = CallSite::Here()) {
        Write(LogLevel::Error, message, {}, site);
    }

    // Lines also go to stderr unless muted (tests mute it and read the capture instead).
    void SetEcho(bool echo);
    // How a message is shown in the echo, told whether the echo goes to a terminal; captured and
    // subscribed entries keep the message as written. Without a style the echo shows it as written too.
    using EchoStyle = std::function<std::string(std::string_view message, bool terminal)>;
    void SetEchoStyle(EchoStyle style);
    // Where the echo goes (stderr until set); whether that is a terminal is looked at here.
    void SetEchoTarget(std::FILE* target);

    void StartCapture();
    std::vector<LogEntry> TakeCaptured();
    void StopCapture();

    int Subscribe(Subscriber subscriber);
    void Unsubscribe(int token);

private:
    LogSink();

    mutable std::mutex mutex_;
    bool enabled_ = true;
    bool echo_ = true;
    std::FILE* echoTarget_ = nullptr;
    bool echoTerminal_ = false;
    EchoStyle echoStyle_;
    bool capturing_ = false;
    std::vector<LogEntry> captured_;
    std::vector<std::pair<int, Subscriber>> subscribers_;
    int nextToken_ = 1;
};

}  // namespace Platform
