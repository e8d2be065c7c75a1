/*
 * Carries log lines to the engine's log sink and breadcrumbs and handled errors to the crash
 * reporter. At code load Initialize sets the sink's switch from the build type, starts the wait
 * for the debug-device gate and reads the stored breadcrumb switch. From then on the log calls
 * here go through Write, and breadcrumbs pass the breadcrumbsEnabled_ check before they reach the
 * reporter. The two static breadcrumb flags are shared state: once the definitive value is set,
 * the stored one no longer overrides it.
 */
#include "Debug.h"

#include <algorithm>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/CallStack.h"
#include "Tarrow/Logging/ConsoleMarkup.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Logging/HandledException.h"
#include "Tarrow/Logging/IDebugDeviceGate.h"
#include "Tarrow/Logging/IPreferenceStore.h"
#include "Tarrow/Utilities/ColorHelper.h"
#include "Tarrow/Utilities/DebugColor.h"
#include "engine/Async.h"
#include "engine/StartupHookRegistrar.h"
#include "engine/World.h"
#include "platform/sdk/Crashlytics.h"

namespace Tarrow {

namespace {

// A failing crash reporter must not take the caller down with it.
template <class Call>
void ToCrashReporter(Call&& call) {
    try {
        call(Platform::Sdk::Crashlytics::Instance());
    } catch (const std::exception& e) {
        // Written straight to the sink and not sent back to the reporter, so a failing reporter
        // cannot cause a loop of reports.
        Platform::LogSink::Instance().Write(Platform::LogLevel::Error,
                                            "Crash reporter call failed: " + ExceptionText::Full(e));
    }
}

// Constructing this static object registers the hook, so no other code has to call Initialize.
const Engine::StartupHookRegistrar initializeLogging(Engine::StartupPhase::CodeLoaded, "Debug::Initialize",
                                                     [] { Debug::Initialize(); });

}  // namespace

bool Debug::isDebugBuild() {
    return HEARTS_DEVELOPMENT_BUILD != 0;
}

void Debug::Initialize(bool developmentBuild) {
    Platform::LogSink::Instance().SetEnabled(developmentBuild);
    // The tags of Log(message, color) are for the in-app consoles; the terminal gets styles instead.
    Platform::LogSink::Instance().SetEchoStyle(ConsoleMarkup::ForConsole);
    // Not awaited: its first look at the gate happens inside this call.
    PeriodicallyCheckForTestApp();
    // Breadcrumbs follow the value stored by an earlier run until SetDefinitiveBreadcrumbValue is
    // called.
    SetTemporaryBreadcrumbValue();
}

Engine::Task<void> Debug::PeriodicallyCheckForTestApp() {
    // If the gate is registered already, the loop is skipped and the switch is set without
    // waiting.
    while (!ServiceLocator<IDebugDeviceGate>::Instance()) {
        // Without a frame loop the wait would return at once and spin for ever.
        if (!Engine::World::Current()) {
            LogError("Debug: no running world to wait in; the log switch keeps the build's value");
            co_return;
        }
        // The gate is looked up again after each wait, so it may be registered at any later time.
        co_await Engine::Delay(TestAppCheckIntervalMs);
    }
    // Replaces the value Initialize took from the build type; the coroutine then ends, so a later
    // change in the gate's answer is not picked up here.
    Platform::LogSink::Instance().SetEnabled(
        ServiceLocator<IDebugDeviceGate>::Instance()->IsLocalDebugDevice());
}

void Debug::Write(Platform::LogLevel level, std::string_view message, std::string_view context, CallSite site) {
    Platform::LogSink::Instance().Write(level, message, context, site);
}

void Debug::LogException(const std::exception& exception, const LogContext& context, CallSite site) {
    Write(Platform::LogLevel::Exception, ExceptionText::Full(exception), context.Name(), site);
}

void Debug::LogException(const std::exception& exception, CallSite site) {
    Write(Platform::LogLevel::Exception, ExceptionText::Full(exception), {}, site);
}

void Debug::LogException(const std::exception_ptr& exception, CallSite site) {
    // An empty pointer writes nothing, so callers may pass one on without checking it.
    if (exception) Write(Platform::LogLevel::Exception, ExceptionText::Full(exception), {}, site);
}

void Debug::Assert(bool condition, std::string_view message, CallSite site) {
    if (!condition) Write(Platform::LogLevel::Assert, message, {}, site);
}

void Debug::Log(std::string_view message, std::optional<Color> color, std::string_view context, CallSite site) {
    Color c = color.value_or(DefaultContextColor);
    // The context is part of the text here, so Write gets an empty one. With context "Shop",
    // message "open" and no colour the line starts "[<b>Shop</b>]: <color=#".
    Write(Platform::LogLevel::Info,
          "[<b>" + std::string(context) + "</b>]: <color=#" + ColorHelper::Encode32(c) + ">" + std::string(message) +
              "</color>",
          {}, site);
}

void Debug::LogHandledException(const HandledException& exception) {
    // Logged before the report is sent, so the line exists even if the reporter fails.
    Log("Handled exception: " + exception.Message(), DebugColor::Magenta);
    ToCrashReporter([&](auto& crashlytics) {
        crashlytics.LogException(HandledException::kFullTypeName, exception.Message());
    });
}

void Debug::LogBreadcrumb(std::string_view text) {
    if (!breadcrumbsEnabled_) return;
    ToCrashReporter([&](auto& crashlytics) { crashlytics.Log(text); });
}

void Debug::LogBreadcrumbForMethod(std::string_view signature) {
    LogBreadcrumb(CallStack::MethodText(signature));
}

void Debug::LogBreadcrumbFromStack_Full() {
    // LogBreadcrumb would drop the texts anyway; leaving here saves walking and demangling the
    // whole stack.
    if (!breadcrumbsEnabled_) return;
    // How many frames lie above the caller depends on the compiler's inlining and instrumentation:
    // find this facade by name and start below it.
    const auto frames = CallStack::Frames(0);
    auto start = std::find_if(frames.begin(), frames.end(), [](const std::string& frame) {
        return frame.starts_with("Tarrow.Debug LogBreadcrumbFromStack_Full");
    });
    // With this method found at index 1, the breadcrumbs start at index 2. If its name is not in
    // the list, one frame is skipped in its place; the minimum keeps the iterator valid when there
    // are no frames.
    start = start == frames.end() ? frames.begin() + std::min<ptrdiff_t>(1, std::ssize(frames)) : start + 1;
    for (auto frame = start; frame != frames.end(); ++frame) LogBreadcrumb(*frame);
}

void Debug::SetDefinitiveBreadcrumbValue(bool value) {
    breadcrumbsEnabled_ = value;
    // Set before the store is looked up, so the decision holds for this run even when it cannot be
    // saved.
    definitiveBreadcrumbValueAlreadySet_ = true;
    if (auto store = ServiceLocator<IPreferenceStore>::Instance()) {
        store->SetInt(BreadcrumbsIdentifier, value ? 1 : 0);
    } else {
        LogError("Debug: no preference store, the breadcrumb switch is not kept for the next start");
    }
}

void Debug::SetTemporaryBreadcrumbValue() {
    // Keeps a later call from putting the stored value back over the definitive one.
    if (definitiveBreadcrumbValueAlreadySet_) return;
    auto store = ServiceLocator<IPreferenceStore>::Instance();
    // No store, a missing entry and a stored 0 all leave breadcrumbs off.
    breadcrumbsEnabled_ = store && store->GetInt(BreadcrumbsIdentifier) != 0;
}

}  // namespace Tarrow
