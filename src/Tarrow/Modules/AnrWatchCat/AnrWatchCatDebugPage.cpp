/*
 * Builds a debug page whose buttons block the main thread on purpose. A press goes through Crash
 * to CrashAfter, which hands the controller's TestAnr to the main thread. The status text matters
 * because a press has no effect while the watchdog is stopped.
 */
#include "Tarrow/Modules/AnrWatchCat/AnrWatchCatDebugPage.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/AnrWatchCat/AnrWatchCatController.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "Tarrow/Utilities/TaskExtensions.h"
#include "engine/Async.h"

namespace Tarrow::Modules::AnrWatchCat {

namespace {
// Nothing uses this object by name; its constructor does the work during static initialization.
const DebugMenu::DebugPageRegistrar<AnrWatchCatDebugPage> registrar;

void Crash(int seconds) {
    TaskExtensions::FireAndForget(AnrWatchCatDebugPage::CrashAfter(seconds),
                                  [](std::exception_ptr failure) { Debug::LogException(failure); });
}
}  // namespace

void AnrWatchCatDebugPage::Start() {
    AddText("Is the WatchCat currently running?",
            [] { return AnrWatchCatController::Instance().IsRunning() ? std::string("True") : std::string("False"); });
    AddButton("Crash instantly", Bind("CrashInstantly", [] { Crash(0); }));
    AddButton("Crash after 5 seconds", Bind("CrashAfter5Seconds", [] { Crash(DelayedCrashSeconds); }));
}

Engine::Task<void> AnrWatchCatDebugPage::CrashAfter(int seconds) {
    // The delay is given in milliseconds, so 5 becomes 5000; zero skips the wait altogether.
    if (seconds > 0) co_await Engine::Delay(seconds * 1000);
    ThreadManager::RunOnMainThread([] { AnrWatchCatController::Instance().TestAnr(); });
}

}  // namespace Tarrow::Modules::AnrWatchCat
