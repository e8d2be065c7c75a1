/*
 * Holds toggles by handle and switches them off on a copy of the list, since SetIsOn runs
 * listeners that may register or unregister toggles during the loop.
 */
#include "engine/Ui/ToggleGroup.h"

#include "engine/Ui/Toggle.h"

namespace Engine::Ui {

void ToggleGroup::Register(Toggle& toggle) {
    Unregister(toggle);
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    // Dead handles go too; Register calls this first, so a toggle is listed once.
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& toggle : toggles_)
        if (toggle && toggle->IsOn()) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff() {
    const auto toggles = toggles_;
    for (const auto& toggle : toggles)
        if (toggle) toggle->SetIsOn(false);
}

void ToggleGroup::NotifyToggleOn(const Toggle& on) {
    const auto toggles = toggles_;
    for (const auto& toggle : toggles)
        if (toggle && toggle.Get() != &on) toggle->SetIsOn(false);
}

}  // namespace Engine::Ui
