#pragma once
// The console's manager as the library uses it: errors, asserts and exceptions show the popup unless
// the tester has suppressed that message from that call site; warnings and plain lines only join the
// list. The suppressed keys live in memory for the run.

#include <mutex>
#include <string>
#include <vector>

#include "engine/Console/LogConsoleManager.h"

namespace Tarrow::Modules::InAppConsole {

class LogConsoleManagerCustom : public Engine::LogConsoleManager {
    ENGINE_TYPE_NAME("Tarrow.Modules.InAppConsole.LogConsoleManagerCustom")

public:
    // Message text, a line break and the stack trace.
    static std::string KeyOf(const std::string& message, const std::string& stackTrace) {
        return message + "\n" + stackTrace;
    }

    void ReceivedLog(const std::string& message, const std::string& stackTrace, Engine::LogType type) override;
    void ClearLogs() override;

    bool CheckIfSuppressed(const std::string& key) const;
    void AddToSuppressedLogs(const std::string& key);
    void RemoveFromSuppressedLogs(const std::string& key);
    std::vector<std::string> SuppressedLogs() const;

private:
    mutable std::mutex suppressedLock_;
    std::vector<std::string> suppressedLogs;
};

}  // namespace Tarrow::Modules::InAppConsole
