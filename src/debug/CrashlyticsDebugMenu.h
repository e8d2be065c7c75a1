#pragma once
// "Crashlytics": test lines for the crash reporter's log, a non-fatal test report and two errors left
// to the engine, which logs them and goes on.

#include <stdexcept>
#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Hearts {

class CrashlyticsDebugMenu : public Tarrow::DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Hearts.CrashlyticsDebugMenu")

public:
    class TestException : public std::runtime_error {
    public:
        static constexpr const char* kFullTypeName = "Hearts.CrashlyticsDebugMenu.TestException";
        TestException();
    };

    std::string GetPageTitle() const override { return "Crashlytics"; }

    void LogVersion();
    static void CustomException();
    [[noreturn]] static void ArrayOutOfBounds();
    [[noreturn]] static void ThrowNewException();
    int LogNumber() const { return logNumber; }

protected:
    void Start() override;

private:
    int logNumber = 0;
};

}  // namespace Hearts
