/*
 * Start asks DebugConsole for its instance and opens that, so the console must exist by then.
 */
#include "debug/OpenDebugConsole.h"

#include "Tarrow/Logging/Debug.h"
#include "debug/DebugConsole.h"

namespace Hearts {

void OpenDebugConsole::Start() {
    auto* console = DebugConsole::Instance();
    if (!console) {
        Tarrow::Debug::LogWarning("OpenDebugConsole: there is no debug console to open");
        return;
    }
    console->Open();
}

}  // namespace Hearts
