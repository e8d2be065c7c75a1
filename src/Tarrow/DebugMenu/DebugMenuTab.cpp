/*
 * Ties a tab's label and toggle to the index of its page and reports toggle changes through a
 * callback.
 */
#include "Tarrow/DebugMenu/DebugMenuTab.h"

namespace Tarrow::DebugMenu {

void DebugMenuTab::Setup(const std::string& title, int index, bool availableInProduction,
                         ValueChangedCallback callback) {
    if (auto* text = Text.Get()) text->SetText(title);
    tabIndex = index;
    IsAvailableInProduction = availableInProduction;
    // The new value is ignored: the callback runs for off as well as on, and the menu's handler
    // sets the toggle state again.
    if (auto* toggle = Toggle.Get(); toggle && callback)
        toggle->OnValueChanged().AddListener([this, callback = std::move(callback)](bool) { callback(tabIndex); });
}

bool DebugMenuTab::IsOn() const {
    const auto* toggle = Toggle.Get();
    return toggle && toggle->IsOn();
}

void DebugMenuTab::SetOn(bool on) {
    if (auto* toggle = Toggle.Get()) toggle->SetIsOn(on);
}

}  // namespace Tarrow::DebugMenu
