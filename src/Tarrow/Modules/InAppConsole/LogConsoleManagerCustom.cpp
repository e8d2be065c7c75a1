/*
 * Decides which log lines bring up the console popup and holds the keys silenced by the tester.
 * ReceivedLog records each line through the base class first, so suppression affects only the
 * popup and not the list. The key list is guarded by a mutex because ReceivedLog checks it on the
 * calling thread, while showing the popup is handed to the main thread.
 */
#include "Tarrow/Modules/InAppConsole/LogConsoleManagerCustom.h"

#include <algorithm>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/InAppConsole/DebugConsoleManager.h"
#include "Tarrow/Modules/InAppConsole/LogConsolePopupCustom.h"
#include "Tarrow/Threading/ThreadManager.h"

namespace Tarrow::Modules::InAppConsole {

void LogConsoleManagerCustom::ReceivedLog(const std::string& message, const std::string& stackTrace,
                                          Engine::LogType type) {
    LogConsoleManager::ReceivedLog(message, stackTrace, type);
    if (!Engine::IsErrorType(type)) return;
    if (CheckIfSuppressed(KeyOf(message, stackTrace))) return;
    ThreadManager::RunOnMainThread([] {
        auto* popup = DebugConsoleManager::LogPopup();
        if (!popup) {
            // A warning is not an error type, so if this line comes back through ReceivedLog it
            // does not ask for the popup again.
            Debug::LogWarning("LogConsoleManagerCustom: no console popup to show");
            return;
        }
        popup->ShowIfHidden();
    });
}

void LogConsoleManagerCustom::ClearLogs() {
    LogConsoleManager::ClearLogs();
    if (auto* popup = Popup.Get()) popup->ResetCounters();
}

bool LogConsoleManagerCustom::CheckIfSuppressed(const std::string& key) const {
    std::lock_guard lock(suppressedLock_);
    return std::find(suppressedLogs.begin(), suppressedLogs.end(), key) != suppressedLogs.end();
}

void LogConsoleManagerCustom::AddToSuppressedLogs(const std::string& key) {
    std::lock_guard lock(suppressedLock_);
    // Keeps each key at most once, however often it is added.
    if (std::find(suppressedLogs.begin(), suppressedLogs.end(), key) == suppressedLogs.end())
        suppressedLogs.push_back(key);
}

void LogConsoleManagerCustom::RemoveFromSuppressedLogs(const std::string& key) {
    std::lock_guard lock(suppressedLock_);
    std::erase(suppressedLogs, key);
}

std::vector<std::string> LogConsoleManagerCustom::SuppressedLogs() const {
    std::lock_guard lock(suppressedLock_);
    // Returns a copy made under the lock, so the caller can iterate without holding it.
    return suppressedLogs;
}

}  // namespace Tarrow::Modules::InAppConsole
