#pragma once
// The console's popup as the library uses it: hidden when the console first asks for it, shown by the
// first error after that, and kept hidden while the window it opened is up.

#include "engine/Console/LogConsolePopup.h"
#include "engine/Handle.h"

namespace Engine::Ui {
class Button;
}

namespace Tarrow::Modules::InAppConsole {

class LogConsolePopupCustom : public Engine::LogConsolePopup {
    ENGINE_TYPE_NAME("Tarrow.Modules.InAppConsole.LogConsolePopupCustom")

public:
    Engine::Handle<Engine::Ui::Button> closeButton;

    void Show() override;
    void ShowIfHidden();
    void PressedButton();

    bool FirstShow() const { return firstShow; }
    bool IsActive() const { return isActive; }
    Engine::Ui::Button* MyButton() const { return myButton.Get(); }

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::Ui::Button> myButton;
    bool firstShow = true;
    bool isActive = false;
};

}  // namespace Tarrow::Modules::InAppConsole
