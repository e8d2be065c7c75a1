#pragma once
// The single manager of the in-app log console overlay. It takes every line of the engine log, from any
// thread, and keeps the newest 2,000 with their call sites as stack traces; once per frame, on the main
// thread, it hands the popup its counters and refreshes an open window. The list and the counters take
// one lock; the popup and the window are touched on the main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Console/LogConsoleCounts.h"
#include "engine/Console/LogConsoleEntry.h"
#include "engine/Handle.h"

namespace Platform {
class IClipboard;
struct LogEntry;
}  // namespace Platform

namespace Engine {

class LogConsolePopup;
class LogConsoleWindow;

class LogConsoleManager : public Component {
    ENGINE_TYPE_NAME("Engine.LogConsoleManager")

public:
    static constexpr size_t MaxEntries = 2000;

    // Scene data of the overlay.
    Handle<LogConsoleWindow> Window;
    Handle<LogConsolePopup> Popup;
    // Where a row's copy goes; none copies nothing.
    std::shared_ptr<Platform::IClipboard> Clipboard;
    // The wall clock entries are stamped with (any thread); set before messages arrive.
    std::function<std::chrono::system_clock::time_point()> Now = [] { return std::chrono::system_clock::now(); };

    // The overlay's manager; none while there is no overlay.
    static LogConsoleManager* Instance();

    // Records one message (any thread).
    virtual void ReceivedLog(const std::string& message, const std::string& stackTrace, LogType type);
    // Empties the list and its counters (main thread).
    virtual void ClearLogs();

    void OpenWindow();
    void CloseWindow();
    bool IsWindowOpen() const;

    std::vector<LogConsoleEntry> Entries() const;
    size_t EntryCount() const;
    // Of the messages in the list.
    LogConsoleCounts ListCounts() const;
    // Of every message received since the console began, clearing or not.
    LogConsoleCounts ReceivedCounts() const;

    void Copy(const std::string& text) const;

    ~LogConsoleManager() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Link;
    void Unlink();

    std::shared_ptr<Link> link_;
    int subscription_ = 0;
    mutable std::mutex mutex_;
    std::deque<LogConsoleEntry> entries_;
    LogConsoleCounts listCounts_;
    LogConsoleCounts receivedCounts_;
    std::uint64_t nextId_ = 1;
    std::uint64_t revision_ = 0;
    std::uint64_t shownRevision_ = 0;
};

}  // namespace Engine
