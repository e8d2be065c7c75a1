/*
 * A press opens the console window and sets isActive, which makes ShowIfHidden do nothing until
 * Show runs again and clears it.
 */
#include "Tarrow/Modules/InAppConsole/LogConsolePopupCustom.h"

#include "Tarrow/Logging/Debug.h"
#include "engine/Console/LogConsoleManager.h"
#include "engine/Ui/Button.h"

namespace Tarrow::Modules::InAppConsole {

void LogConsolePopupCustom::Awake() {
    LogConsolePopup::Awake();
    myButton = GetComponent<Engine::Ui::Button>();
    if (auto* button = myButton.Get()) button->OnClick().AddListener([this] { PressedButton(); });
    if (auto* button = closeButton.Get()) button->OnClick().AddListener([this] { Hide(); });
}

void LogConsolePopupCustom::PressedButton() {
    if (IsBeingDragged()) return;
    auto* manager = Manager.Get();
    if (!manager) {
        Debug::LogWarning("LogConsolePopupCustom: no console to open");
        return;
    }
    manager->OpenWindow();
    isActive = true;
}

void LogConsolePopupCustom::Show() {
    // The first call only hides the popup and uses up firstShow, so the second call is the first
    // to reach the base Show. ShowIfHidden does not look at this flag.
    if (firstShow) {
        Hide();
        firstShow = false;
        return;
    }
    isActive = false;
    LogConsolePopup::Show();
}

void LogConsolePopupCustom::ShowIfHidden() {
    if (isActive) return;
    LogConsolePopup::Show();
}

}  // namespace Tarrow::Modules::InAppConsole
