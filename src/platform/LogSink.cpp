/*
 * Takes log lines from any thread and hands them to an echo stream, a capture buffer and the
 * subscribers. Write does that work; the setters and the capture and subscription calls change,
 * under the same mutex, the settings and lists it reads. Switching the sink off stops all three
 * outlets.
 */
#include "LogSink.h"

#include <cstdio>

#include <unistd.h>

namespace Platform {

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
        case LogLevel::Assert: return "Assert";
    }
    return "Info";
}

namespace {

bool IsTerminal(std::FILE* file) {
    return file && isatty(fileno(file)) == 1;
}

}  // namespace

LogSink::LogSink() : echoTarget_(stderr), echoTerminal_(IsTerminal(stderr)) {}

LogSink& LogSink::Instance() {
    static LogSink sink;
    return sink;
}

void LogSink::SetEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

bool LogSink::IsEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

void LogSink::SetEcho(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

void LogSink::SetEchoStyle(EchoStyle style) {
    std::lock_guard lock(mutex_);
    echoStyle_ = std::move(style);
}

// The sink does not close the stream, so the caller must keep it open until another target is set.
// Null returns the echo to stderr.
void LogSink::SetEchoTarget(std::FILE* target) {
    std::lock_guard lock(mutex_);
    echoTarget_ = target ? target : stderr;
    echoTerminal_ = IsTerminal(echoTarget_);
}

void LogSink::Write(LogLevel level, std::string_view message, std::string_view context, CallSite site) {
    LogEntry entry{level, std::string(message), std::string(context), site};
    // Subscribers are copied under the lock and called from the copy, so one that another thread
    // removes meanwhile may still get this entry.
    std::vector<Subscriber> toCall;
    {
        std::lock_guard lock(mutex_);
        if (!enabled_) return;
        if (echo_) {
            // The style runs while the mutex is held, so it must not log or call another locking
            // method of the sink: std::mutex is not recursive.
            const std::string shown = echoStyle_ ? echoStyle_(message, echoTerminal_) : entry.Message;
            std::fprintf(echoTarget_, "[%s] %s%s%s\n", ToString(level), entry.Context.c_str(),
                         entry.Context.empty() ? "" : ": ", shown.c_str());
            std::fflush(echoTarget_);
        }
        if (capturing_) captured_.push_back(entry);
        for (auto& [token, subscriber] : subscribers_) toCall.push_back(subscriber);
    }
    // Outside the lock, so a subscriber may log again.
    for (auto& subscriber : toCall) subscriber(entry);
}

void LogSink::StartCapture() {
    std::lock_guard lock(mutex_);
    capturing_ = true;
    captured_.clear();
}

// Capturing goes on after the swap, so repeated calls give successive batches.
std::vector<LogEntry> LogSink::TakeCaptured() {
    std::lock_guard lock(mutex_);
    std::vector<LogEntry> out;
    out.swap(captured_);
    return out;
}

void LogSink::StopCapture() {
    std::lock_guard lock(mutex_);
    capturing_ = false;
    captured_.clear();
}

// Tokens count up from 1 and are not handed out again after a removal.
int LogSink::Subscribe(Subscriber subscriber) {
    std::lock_guard lock(mutex_);
    subscribers_.emplace_back(nextToken_, std::move(subscriber));
    return nextToken_++;
}

void LogSink::Unsubscribe(int token) {
    std::lock_guard lock(mutex_);
    std::erase_if(subscribers_, [token](const auto& s) { return s.first == token; });
}

}  // namespace Platform
