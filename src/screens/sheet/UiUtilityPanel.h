#pragma once
// The base of every screen on the utility sheet. While a screen is the shown top screen it holds the back
// key and one pause of the table's task queue, and the bus has heard that it is up.
#include "engine/Handle.h"
#include "game/Events/UiUtilityPanelType.h"
#include "screens/sheet/UiUtilsBody.h"
#include "ui_toolkit/EscButton/IEscButtonHandler.h"

namespace Hearts {

class UiUtilsSwitcher;

class UiUtilityPanel : public UiUtilsBody, public UiToolkit::IEscButtonHandler {
public:
    Engine::Handle<UiUtilsSwitcher> Switcher;

    // Pushes this screen on its sheet; nothing while it is already the shown one.
    void Show();
    // Pops it when it is the shown (top) screen.
    void Hide();
    void OnEscButtonPressed() override;
    virtual UiUtilityPanelType GetPanelType() const = 0;

    void OnShown() override;
    void OnHidden() override;

protected:
    void OnDestroy() override;
};

}  // namespace Hearts
