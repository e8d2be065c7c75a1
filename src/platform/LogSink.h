#pragma once
// The engine's own log: every log line of the program ends here. Thread-safe; tests capture it.

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Info, Warning, Error, Exception, Assert };

const char* ToString(LogLevel level);

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Message;
    std::string Context;  // name of the object the line is about, may be empty
};

class LogSink {
public:
    using Subscriber = std::function<void(const LogEntry&)>;

    static LogSink& Instance();

    // The global switch that the library's logging facade sets; when off nothing is written or captured.
    void SetEnabled(bool enabled);
    bool IsEnabled() const;

    void Write(LogLevel level, std::string_view message, std::string_view context = {});
    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }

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
