/*
 * Fills in a button row's caption and click action, passing over a widget whose handle is empty.
 */
#include "Tarrow/DebugMenu/Controls/ButtonControl.h"

namespace Tarrow::DebugMenu::Controls {

void ButtonControl::Setup(const std::string& name, std::function<void()> action) {
    if (auto* label = LabelText.Get()) label->SetText(name);
    // An empty function is not bound: calling one would throw.
    if (auto* button = Button.Get(); button && action) button->OnClick().AddListener(std::move(action));
}

void ButtonControl::Click() const {
    if (auto* button = Button.Get()) button->OnClick().Invoke();
}

}  // namespace Tarrow::DebugMenu::Controls
