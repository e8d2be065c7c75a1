#pragma once
// The logging facade all code logs through. Lines go to the engine's log (Platform::LogSink), whose one
// on-off switch is set at start-up; breadcrumbs and handled exceptions go to the crash reporter.
// Nothing here throws: a bad format or a failing crash reporter is logged instead.

#include <concepts>
#include <exception>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "Tarrow/Logging/LogContext.h"
#include "Tarrow/Utilities/Color.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "Tarrow/Utilities/TypeName.h"
#include "engine/Task.h"
#include "platform/CallSite.h"
#include "platform/LogSink.h"

namespace Tarrow {

class HandledException;

class Debug {
public:
    // Preference integer holding the breadcrumb switch for the next start (1 on, 0 off).
    static constexpr std::string_view BreadcrumbsIdentifier = "BreadcrumbsConfig";
    static constexpr Color DefaultContextColor{0.5f, 0.5f, 0.5f, 1.0f};

    using CallSite = Platform::CallSite;

    // A format text with the place it was written at (taken where the text is given).
    struct FormatText {
        std::string_view Text;
        CallSite Site;
        template <class S>
            requires std::convertible_to<const S&, std::string_view>
        FormatText(const S& text, CallSite site = CallSite::Here()) : Text(text), Site(site) {}
    };

    static void Log(std::string_view message, CallSite site = CallSite::Here()) {
        Write(Platform::LogLevel::Info, message, {}, site);
    }
    static void LogWarning(std::string_view message, CallSite site = CallSite::Here()) {
        Write(Platform::LogLevel::Warning, message, {}, site);
    }
    static void LogError(std::string_view message, CallSite site = CallSite::Here()) {
        Write(Platform::LogLevel::Error, message, {}, site);
    }
    static void LogException(const std::exception& exception, CallSite site = CallSite::Here());
    static void LogException(const std::exception_ptr& exception, CallSite site = CallSite::Here());
    static void Assert(bool condition, std::string_view message, CallSite site = CallSite::Here());

    // The same with the scene object the line is about.
    static void Log(std::string_view message, const LogContext& context, CallSite site = CallSite::Here()) {
        Write(Platform::LogLevel::Info, message, context.Name(), site);
    }
    static void LogWarning(std::string_view message, const LogContext& context, CallSite site = CallSite::Here()) {
        Write(Platform::LogLevel::Warning, message, context.Name(), site);
    }
    static void LogError(std::string_view message, const LogContext& context, CallSite site = CallSite::Here()) {
        Write(Platform::LogLevel::Error, message, context.Name(), site);
    }
    static void LogException(const std::exception& exception, const LogContext& context,
                             CallSite site = CallSite::Here());

    template <class... Args>
    static void LogFormat(FormatText format, const Args&... args) {
        WriteFormatted(Platform::LogLevel::Info, {}, format, args...);
    }
    template <class... Args>
    static void LogWarningFormat(FormatText format, const Args&... args) {
        WriteFormatted(Platform::LogLevel::Warning, {}, format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(FormatText format, const Args&... args) {
        WriteFormatted(Platform::LogLevel::Error, {}, format, args...);
    }
    template <class... Args>
    static void LogFormat(const LogContext& context, FormatText format, const Args&... args) {
        WriteFormatted(Platform::LogLevel::Info, context.Name(), format, args...);
    }
    template <class... Args>
    static void LogWarningFormat(const LogContext& context, FormatText format, const Args&... args) {
        WriteFormatted(Platform::LogLevel::Warning, context.Name(), format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(const LogContext& context, FormatText format, const Args&... args) {
        WriteFormatted(Platform::LogLevel::Error, context.Name(), format, args...);
    }

    // A coloured context line at info level: "[<b>context</b>]: <color=#RRGGBBAA>message</color>".
    // Without a colour the line is mid grey.
    static void Log(std::string_view message, std::optional<Color> color, std::string_view context = {},
                    CallSite site = CallSite::Here());

    // "Handled exception: " and the message in magenta, then a non-fatal report to the crash reporter.
    static void LogHandledException(const HandledException& exception);

    static void LogBreadcrumb(std::string_view text);
    // The object's short type name, a blank and the member name ("No_containing_member" when none).
    template <NamedType T>
    static void LogBreadcrumb(const T* obj, std::string_view memberName = "No_containing_member") {
        if (!breadcrumbsEnabled_) return;
        std::string text(obj ? TypeName::Of(*obj).Short() : std::string_view("Null object"));
        LogBreadcrumb(text + " " + std::string(memberName));
    }

    // The method that called this one, from the compiler's record of the call site.
#if defined(__cpp_lib_source_location)
    static void LogBreadcrumbFromStack(std::source_location caller = std::source_location::current()) {
        if (!breadcrumbsEnabled_) return;
        LogBreadcrumbForMethod(caller.function_name());
    }
#else
    // Without std::source_location (clang 14 on libstdc++ 12) the builtin under it names the caller
    // without its declaring type.
    static void LogBreadcrumbFromStack(const char* caller = __builtin_FUNCTION()) {
        if (!breadcrumbsEnabled_) return;
        LogBreadcrumbForMethod(caller);
    }
#endif
    // One breadcrumb for every frame of the current call stack, innermost (the caller) first.
    [[gnu::noinline]] static void LogBreadcrumbFromStack_Full();

    // Whether this is a development build.
    static bool isDebugBuild();

    // The start-up hook (code loaded, before any scene): the engine log on for development builds, then
    // set once by the debug-device gate as soon as it exists; breadcrumbs from the stored switch.
    static void Initialize() { Initialize(isDebugBuild()); }
    static void Initialize(bool developmentBuild);
    // Waits, looking every 5 s, for the gate; then sets the engine log switch to its answer once.
    static Engine::Task<void> PeriodicallyCheckForTestApp();
    static constexpr int TestAppCheckIntervalMs = 5000;

    // The remote setting decides for good; stored for the next start (not flushed).
    static void SetDefinitiveBreadcrumbValue(bool value);
    // The stored switch, unless the remote setting has already decided.
    static void SetTemporaryBreadcrumbValue();
    static bool BreadcrumbsEnabled() { return breadcrumbsEnabled_; }
    // Back to the state at load: breadcrumbs off and undecided (each test starts from here).
    static void ResetBreadcrumbState() {
        breadcrumbsEnabled_ = false;
        definitiveBreadcrumbValueAlreadySet_ = false;
    }

private:
    static void LogBreadcrumbForMethod(std::string_view signature);
    static void Write(Platform::LogLevel level, std::string_view message, std::string_view context,
                      CallSite site);

    template <class... Args>
    static void WriteFormatted(Platform::LogLevel level, std::string_view context, FormatText format,
                               const Args&... args) {
        try {
            Write(level, TextFormat::Format(format.Text, args...), context, format.Site);
        } catch (const FormatException& e) {
            Write(level, format.Text, context, format.Site);
            Write(Platform::LogLevel::Error, std::string("Log format failed: ") + e.what(), context, format.Site);
        }
    }

    static inline bool breadcrumbsEnabled_ = false;
    static inline bool definitiveBreadcrumbValueAlreadySet_ = false;
};

}  // namespace Tarrow
