#pragma once
// Desktop stand-in for Firebase Crashlytics: the crash reporter's log lines, custom keys and non-fatal
// reports are recorded (SDK name "crashlytics") so tests can assert the exact texts.

#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/SdkStandIn.h"

namespace Platform::Sdk {

struct NonFatalReport {
    std::string TypeName;
    std::string Message;
};

class Crashlytics : public SdkStandIn {
public:
    static Crashlytics& Instance();

    void Log(std::string_view text);
    // A non-fatal exception report; the type name is the exception's class, namespace included.
    void LogException(std::string_view typeName, std::string_view message);
    void SetCustomKey(std::string_view key, std::string_view value);
    void SetCrashlyticsCollectionEnabled(bool enabled);

    // Readers for tests, in call order.
    std::vector<std::string> LogLines() const;
    std::vector<NonFatalReport> NonFatalReports() const;

private:
    Crashlytics();
};

}  // namespace Platform::Sdk
