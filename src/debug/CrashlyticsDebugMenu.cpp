/*
 * Builds a debug page whose buttons exercise error reporting in two ways. The log line and the
 * custom exception go straight to the Crashlytics object, while the other two throw out of their
 * button handler.
 */
#include "debug/CrashlyticsDebugMenu.h"

#include <limits>
#include <vector>

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Native/Native.h"
#include "platform/sdk/Crashlytics.h"

namespace Hearts {

namespace {

const Tarrow::DebugMenu::DebugPageRegistrar<CrashlyticsDebugMenu> registrar;

}  // namespace

// The app version is read when the exception is constructed and becomes part of its message.
CrashlyticsDebugMenu::TestException::TestException()
    : std::runtime_error("Test Custom Exception: " + Tarrow::Native::Device().AppVersion) {}

void CrashlyticsDebugMenu::Start() {
    AddText("Add Logs", std::string());
    AddButton("Log QV Version", Bind("LogVersion", [this] { LogVersion(); }));
    AddText("Handled Internally", std::string());
    // Nothing to provoke: integer division by zero is undefined behaviour here, not a reported error.
    AddButton("Divide by Zero Error", Bind("DivideByZero", [] {}));
    AddText("Throw Exceptions", std::string());
    AddButton("Custom Exception", Bind("CustomException", [] { CustomException(); }));
    AddButton("Array Out Of Bounds", Bind("ArrayOutOfBounds", [] { ArrayOutOfBounds(); }));
    AddButton("Throw New Exception", Bind("ThrowNewException", [] { ThrowNewException(); }));
}

void CrashlyticsDebugMenu::LogVersion() {
    Platform::Sdk::Crashlytics::Instance().Log("Test Log " + std::to_string(logNumber) +
                                               Tarrow::Native::Device().AppVersion);
    // Stops at the largest int, because overflowing a signed integer is undefined behaviour.
    if (logNumber < std::numeric_limits<int>::max()) ++logNumber;
}

void CrashlyticsDebugMenu::CustomException() {
    // Constructed but never thrown: only its type name and message are reported, and control
    // returns normally to the button.
    const TestException exception;
    Platform::Sdk::Crashlytics::Instance().LogException(TestException::kFullTypeName, exception.what());
}

void CrashlyticsDebugMenu::ArrayOutOfBounds() {
    const std::vector<int> array(4);
    // A checked read: it throws, and the engine logs what leaves the button handler.
    static_cast<void>(array.at(10));
    // at(10) on four elements has already thrown std::out_of_range; this line assures the compiler
    // that the [[noreturn]] function cannot return.
    throw std::logic_error("unreachable");
}

void CrashlyticsDebugMenu::ThrowNewException() {
    throw std::runtime_error("Test Crash");
}

}  // namespace Hearts
