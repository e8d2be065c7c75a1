/*
 * Creates the log console's overlay on debug devices and remembers its popup for other classes.
 * Initialize starts a polling coroutine that waits for the debug-device gate and then calls
 * SetupRequirements if the gate allows it. The popup is kept as a handle, so users must fetch it
 * through LogPopup each time and check for null.
 */
#include "Tarrow/Modules/InAppConsole/DebugConsoleManager.h"

#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/InAppConsole/LogConsolePopupCustom.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Async.h"
#include "engine/World.h"

namespace Tarrow::Modules::InAppConsole {

void DebugConsoleManager::Initialize() {
    logPopup_ = {};
    // Not awaited: its first look at the gate happens inside this call.
    InitializeAsync();
}

Engine::Task<void> DebugConsoleManager::InitializeAsync() {
    while (!DebugMenu::DebugMenuRemoteConfig::Instance()) {
        // Ends the polling once there is no world, which would otherwise go on without limit if
        // the gate never appeared.
        if (!Engine::World::Current()) co_return;
        co_await Engine::Delay(GateCheckIntervalMs);
    }
    if (DebugMenu::DebugMenuRemoteConfig::Instance()->IsLocalDebugDevice()) SetupRequirements();
}

Engine::GameObject* DebugConsoleManager::SetupRequirements() {
    Engine::World* world = Engine::World::Current();
    const auto assets = ServiceLocator<Engine::AssetStore>::Instance();
    Engine::GameObject* overlay = world && assets ? assets->Instantiate(OverlayPath, *world) : nullptr;
    if (!overlay) {
        Debug::LogError("DebugConsoleManager: no \"InAppConsoleCustom\" resource");
        return nullptr;
    }
    // The overlay itself first, then its children depth first.
    auto* popup = overlay->GetComponent<LogConsolePopupCustom>();
    if (!popup) popup = overlay->GetComponentInChildren<LogConsolePopupCustom>(true);
    // May be null if the overlay carries no such component; the overlay is still returned, and
    // LogPopup then gives none.
    logPopup_ = popup;
    return overlay;
}

}  // namespace Tarrow::Modules::InAppConsole
