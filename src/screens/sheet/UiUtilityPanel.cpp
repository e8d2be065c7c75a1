/*
 * Passes a screen's show and hide requests to the sheet's switcher, then claims or gives back the
 * shared table resources when the sheet reports the result. Show and Hide set no state themselves:
 * IsShown changes in the base OnShown and OnHidden, so the guards follow what the sheet has done,
 * not what was asked. The two notifications must stay paired, because each pause of the task queue
 * is matched by one resume.
 */
#include "screens/sheet/UiUtilityPanel.h"

#include "engine/Routine.h"
#include "game/Events/IUtilityPanelHide.h"
#include "game/Events/IUtilityPanelShow.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/session/GameTasks.h"
#include "screens/sheet/UiUtilsSwitcher.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace Hearts {

void UiUtilityPanel::Show() {
    if (IsShown) return;
    if (auto* switcher = Switcher.Get()) switcher->StartRoutine(switcher->Show(*this));
}

void UiUtilityPanel::Hide() {
    if (!IsShown) return;
    // HideLast takes no screen, so the IsShown check above is what ties the call to this panel.
    if (auto* switcher = Switcher.Get()) switcher->HideLast();
}

void UiUtilityPanel::OnEscButtonPressed() {
    Hide();
}

void UiUtilityPanel::OnShown() {
    const UiUtilityPanelType type = GetPanelType();
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<IUtilityPanelShow>([type](IUtilityPanelShow& listener) { listener.OnUtilityPanelShow(type); });
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PushHandler(*this);
    if (auto* tasks = GameTasks::Instance()) tasks->Pause();
    UiUtilsBody::OnShown();
}

void UiUtilityPanel::OnHidden() {
    const UiUtilityPanelType type = GetPanelType();
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<IUtilityPanelHide>([type](IUtilityPanelHide& listener) { listener.OnUtilityPanelHide(type); });
    // Our own entry: a popup opened over the screen keeps its place on the stack.
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
    if (auto* tasks = GameTasks::Instance()) tasks->Resume();
    UiUtilsBody::OnHidden();
}

// A scene torn down under an open sheet must not leave the queue paused.
void UiUtilityPanel::OnDestroy() {
    // After a normal OnHidden the flag is already false, which prevents a second resume.
    if (!IsShown) return;
    if (auto* tasks = GameTasks::Instance()) tasks->Resume();
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
    IsShown = false;
}

}  // namespace Hearts
