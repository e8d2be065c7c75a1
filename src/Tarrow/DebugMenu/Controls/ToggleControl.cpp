/*
 * Gives a switch row its state, caption and change action, passing over missing widgets.
 */
#include "Tarrow/DebugMenu/Controls/ToggleControl.h"

namespace Tarrow::DebugMenu::Controls {

void ToggleControl::Setup(const std::string& name, bool value, std::function<void(bool)> changeAction) {
    auto* toggle = Toggle.Get();
    // Silent, so listeners bound by an earlier Setup are not called either.
    if (toggle) toggle->SetIsOnWithoutNotify(value);
    if (auto* label = LabelText.Get()) label->SetText(name);
    if (toggle && changeAction) toggle->OnValueChanged().AddListener(std::move(changeAction));
}

}  // namespace Tarrow::DebugMenu::Controls
