#pragma once
// "ANR Handlers": whether the watchdog runs, and two ways to provoke an ANR through it.

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "engine/Task.h"

namespace Tarrow::Modules::AnrWatchCat {

class AnrWatchCatDebugPage : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.AnrWatchCat.AnrWatchCatDebugPage")

public:
    static constexpr int DelayedCrashSeconds = 5;

    std::string GetPageTitle() const override { return "ANR Handlers"; }

    // Waits, then blocks the main thread through the controller's TestAnr; a failure is logged.
    static Engine::Task<void> CrashAfter(int seconds);

protected:
    void Start() override;
};

}  // namespace Tarrow::Modules::AnrWatchCat
