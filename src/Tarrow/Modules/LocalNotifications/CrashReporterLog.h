#pragma once
// A line for the crash reporter's log; a failing reporter is logged, never passed on.

#include <exception>
#include <string_view>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "platform/sdk/Crashlytics.h"

namespace Tarrow::Modules::LocalNotifications {

inline void CrashReporterLog(std::string_view text) {
    try {
        Platform::Sdk::Crashlytics::Instance().Log(text);
    } catch (const std::exception& e) {
        Debug::LogError("Crash reporter call failed: " + ExceptionText::Full(e));
    }
}

}  // namespace Tarrow::Modules::LocalNotifications
