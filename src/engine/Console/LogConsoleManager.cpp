/*
 * Collects log lines on the threads that write them and shows them from the main one. The
 * subscriber locks the shared link, finds the manager and calls ReceivedLog, which appends a
 * stamped entry under mutex_ and raises revision_. Update compares that number with the last one
 * shown and touches the popup and window only when it moved. Locks are taken link first, then
 * mutex_. Unlink empties the link before the manager goes away.
 */
#include "engine/Console/LogConsoleManager.h"

#include <chrono>
#include <ctime>
#include <exception>

#include "engine/Console/LogConsolePopup.h"
#include "engine/Console/LogConsoleWindow.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/IClipboard.h"
#include "platform/LogSink.h"

namespace Engine {

// The sink's subscriber reaches the manager through this, so that a line written on another thread while
// the manager is destroyed finds none instead of a freed component.
struct LogConsoleManager::Link {
    std::mutex Mutex;
    LogConsoleManager* Target = nullptr;
};

namespace {

Handle<LogConsoleManager>& InstanceSlot() {
    static Handle<LogConsoleManager> slot;
    return slot;
}

void Stamp(LogConsoleEntry& entry, std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder drops whole seconds: 1,234,567 ms leaves 567.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    // Writes into this call's own buffer, where localtime would share one between threads.
    localtime_r(&seconds, &local);
    char shortText[16];
    char fullText[40];
    std::strftime(shortText, sizeof shortText, "%H:%M:%S", &local);
    const size_t length = std::strftime(fullText, sizeof fullText, "%Y-%m-%d %H:%M:%S", &local);
    // The milliseconds go where strftime stopped, after 19 characters for a four-digit year; 7 ms
    // is written as ".007".
    std::snprintf(fullText + length, sizeof fullText - length, ".%03d", static_cast<int>(millis));
    entry.Timestamp = shortText;
    entry.FullTimestamp = fullText;
}

}  // namespace

LogConsoleManager* LogConsoleManager::Instance() {
    return InstanceSlot().Get();
}

LogConsoleManager::~LogConsoleManager() {
    Unlink();
}

void LogConsoleManager::Awake() {
    if (Instance()) {
        Platform::LogSink::Instance().Error("LogConsoleManager: a console exists already; this one is removed");
        // This manager leaves before it has a link or the slot, so its later Unlink does nothing
        // and the first console stays registered.
        GetWorld().Destroy(Owner());
        return;
    }
    InstanceSlot() = this;
    link_ = std::make_shared<Link>();
    link_->Target = this;
    // The callback shares ownership of the link, so its mutex outlives the manager for as long as
    // the callback exists.
    subscription_ = Platform::LogSink::Instance().Subscribe([link = link_](const Platform::LogEntry& line) {
        // A line written while the console takes one (its own logging) is not taken again.
        thread_local bool inside = false;
        // The flag is per thread: a nested line would lock a mutex this thread already holds,
        // while other threads simply wait their turn.
        if (inside) return;
        inside = true;
        try {
            std::lock_guard lock(link->Mutex);
            if (link->Target) link->Target->ReceivedLog(line.Message, line.Site.Text(), LogTypeOf(line.Level));
        } catch (...) {
            // Nothing can be logged from here; the line is only lost to the console.
        }
        // Reached after an exception too; left set, the flag would shut out this thread's later
        // lines.
        inside = false;
    });
}

void LogConsoleManager::Start() {
    // The console asks for its popup once it starts.
    if (auto* popup = Popup.Get()) popup->Show();
}

void LogConsoleManager::Unlink() {
    // Runs from OnDestroy and again from the destructor; the second call finds no link.
    if (!link_) return;
    Platform::LogSink::Instance().Unsubscribe(subscription_);
    {
        // A subscriber call holds this lock throughout ReceivedLog, so the target is cleared only
        // after it has finished.
        std::lock_guard lock(link_->Mutex);
        link_->Target = nullptr;
    }
    link_.reset();
}

void LogConsoleManager::OnDestroy() {
    Unlink();
    if (InstanceSlot().Get() == this) InstanceSlot() = Handle<LogConsoleManager>();
}

void LogConsoleManager::ReceivedLog(const std::string& message, const std::string& stackTrace, LogType type) {
    LogConsoleEntry entry{0, message, stackTrace, type, {}, {}};
    Stamp(entry, Now ? Now() : std::chrono::system_clock::now());
    std::lock_guard lock(mutex_);
    // Numbered under the lock, so ids rise in list order.
    entry.Id = nextId_++;
    entries_.push_back(std::move(entry));
    listCounts_.Add(type);
    // With 2,000 entries held, the next makes 2,001 and the oldest leaves together with its count.
    // The received counts are not reduced.
    if (entries_.size() > MaxEntries) {
        listCounts_.Remove(entries_.front().Type);
        entries_.pop_front();
    }
    receivedCounts_.Add(type);
    ++revision_;
}

void LogConsoleManager::ClearLogs() {
    {
        std::lock_guard lock(mutex_);
        entries_.clear();
        // Only the list's counts restart; the received counts and the id sequence carry on.
        listCounts_ = {};
        ++revision_;
    }
    // The lock is released first: Entries and the count getters take the same mutex, and locking
    // it twice on one thread is not allowed.
    if (auto* window = Window.Get(); window && IsWindowOpen()) window->Refresh();
}

void LogConsoleManager::Update() {
    std::uint64_t revision;
    LogConsoleCounts received;
    {
        // Both values are copied under one lock, so the counters belong to the revision noted as
        // shown.
        std::lock_guard lock(mutex_);
        revision = revision_;
        received = receivedCounts_;
    }
    if (revision == shownRevision_) return;
    shownRevision_ = revision;
    if (auto* popup = Popup.Get()) popup->SetReceived(received);
    if (auto* window = Window.Get(); window && IsWindowOpen()) window->Refresh();
}

void LogConsoleManager::OpenWindow() {
    if (auto* popup = Popup.Get()) popup->Hide();
    if (auto* window = Window.Get()) {
        window->Owner().SetActive(true);
        window->Refresh();
    }
}

void LogConsoleManager::CloseWindow() {
    if (auto* window = Window.Get()) window->Owner().SetActive(false);
    if (auto* popup = Popup.Get()) popup->Show();
}

bool LogConsoleManager::IsWindowOpen() const {
    const auto* window = Window.Get();
    // Looks at the window's own switch, so an inactive parent does not make it count as closed.
    return window && window->Owner().ActiveSelf();
}

std::vector<LogConsoleEntry> LogConsoleManager::Entries() const {
    std::lock_guard lock(mutex_);
    // A copy, so the caller can walk it without the lock while other threads append.
    return {entries_.begin(), entries_.end()};
}

size_t LogConsoleManager::EntryCount() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

LogConsoleCounts LogConsoleManager::ListCounts() const {
    std::lock_guard lock(mutex_);
    return listCounts_;
}

LogConsoleCounts LogConsoleManager::ReceivedCounts() const {
    std::lock_guard lock(mutex_);
    return receivedCounts_;
}

void LogConsoleManager::Copy(const std::string& text) const {
    if (Clipboard) Clipboard->SetText(text);
}

}  // namespace Engine
