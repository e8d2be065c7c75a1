/*
 * Fills a dropdown widget with its options and passes its picks on as OnValueSelected.
 */
#include "Tarrow/DebugMenu/Controls/DropdownControl.h"

namespace Tarrow::DebugMenu::Controls {

// Meant for one call per row: a second would add another listener, and one pick would raise the
// event twice.
void DropdownControl::Setup(const std::vector<std::string>& options) {
    auto* dropdown = _dropdown.Get();
    if (!dropdown) return;
    dropdown->AddOptions(options);
    dropdown->RefreshShownValue();
    dropdown->OnValueChanged().AddListener([this](int index) { OnValueSelected.Raise(index); });
}

void DropdownControl::SelectOptionWithoutNotifying(int index) {
    if (auto* dropdown = _dropdown.Get()) {
        dropdown->SetValueWithoutNotify(index);
        dropdown->RefreshShownValue();
    }
}

}  // namespace Tarrow::DebugMenu::Controls
