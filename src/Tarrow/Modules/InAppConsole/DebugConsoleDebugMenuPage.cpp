/*
 * Adds a debug menu page with one button, which asks DebugConsoleManager for the console popup and
 * shows it if hidden.
 */
#include "Tarrow/Modules/InAppConsole/DebugConsoleDebugMenuPage.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/InAppConsole/DebugConsoleManager.h"
#include "Tarrow/Modules/InAppConsole/LogConsolePopupCustom.h"

namespace Tarrow::Modules::InAppConsole {

namespace {
// Constructed during static initialisation, so the page is registered without any explicit call.
const DebugMenu::DebugPageRegistrar<DebugConsoleDebugMenuPage> registrar;
}

void DebugConsoleDebugMenuPage::Start() {
    AddButton("Show Console Popup", Bind("ShowIfHidden", &DebugConsoleDebugMenuPage::ShowConsolePopup));
}

void DebugConsoleDebugMenuPage::ShowConsolePopup() {
    auto* popup = DebugConsoleManager::LogPopup();
    // Expected on a device where the overlay was not created, hence a warning and no error.
    if (!popup) {
        Debug::LogWarning("DebugConsoleDebugMenuPage: there is no console on this device");
        return;
    }
    popup->ShowIfHidden();
}

}  // namespace Tarrow::Modules::InAppConsole
