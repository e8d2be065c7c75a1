/*
 * Set is the one place that changes the state; it stores the value before touching the check
 * graphic, the group and then the listeners, so code called back from here reads the new state.
 */
#include "engine/Ui/Toggle.h"

#include "engine/Ui/ToggleGroup.h"

namespace Engine::Ui {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    check_ = graphic;
    if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (Graphic* check = check_.Get()) check->SetEnabled(on);
    // Turning off is not reported, so the SetIsOn(false) calls a group makes on its other toggles
    // do not come back to it.
    if (ToggleGroup* group = group_.Get(); group && on) group->NotifyToggleOn(*this);
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    if (ToggleGroup* group = group_.Get(); group && isOn_ && !group->AllowSwitchOff()) return;
    SetIsOn(!isOn_);
}

}  // namespace Engine::Ui
