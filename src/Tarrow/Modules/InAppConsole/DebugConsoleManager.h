#pragma once
// The start-up hook of the in-app log console: after the first scene, once the debug-device gate exists,
// it creates the overlay "InAppConsoleCustom" on a debug device and nowhere else.

#include <string_view>

#include "engine/Handle.h"
#include "engine/Task.h"

namespace Engine {
class GameObject;
}

namespace Tarrow::Modules::InAppConsole {

class LogConsolePopupCustom;

class DebugConsoleManager {
public:
    static constexpr std::string_view OverlayPath = "InAppConsoleCustom";
    static constexpr int GateCheckIntervalMs = 500;

    // The console's popup; none until the console has been set up (and after its overlay is gone).
    static LogConsolePopupCustom* LogPopup() { return logPopup_.Get(); }

    // The start-up hook (after the first scene has loaded); the app registers it.
    static void Initialize();
    // Waits, looking every 500 ms, for the gate; then sets the console up on a debug device.
    static Engine::Task<void> InitializeAsync();
    // Creates the overlay and fills LogPopup; none (logged) without the resource or a world.
    static Engine::GameObject* SetupRequirements();

private:
    static inline Engine::Handle<LogConsolePopupCustom> logPopup_;
};

}  // namespace Tarrow::Modules::InAppConsole
