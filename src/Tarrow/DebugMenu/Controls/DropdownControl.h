#pragma once
// An option-list row: one option per text in order (index 0 the first); every pick raises OnValueSelected.

#include <string>
#include <vector>

#include "Tarrow/DebugMenu/Controls/Control.h"
#include "Tarrow/Events/Event.h"
#include "engine/Handle.h"
#include "engine/Ui/Dropdown.h"

namespace Tarrow::DebugMenu::Controls {

class DropdownControl : public Control {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Controls.DropdownControl")

public:
    Event<int> OnValueSelected;

    void SetDropdown(Engine::Ui::Dropdown* dropdown) { _dropdown = dropdown; }
    Engine::Ui::Dropdown* GetDropdown() const { return _dropdown.Get(); }

    void Setup(const std::vector<std::string>& options);
    void SelectOptionWithoutNotifying(int index);

private:
    Engine::Handle<Engine::Ui::Dropdown> _dropdown;
};

}  // namespace Tarrow::DebugMenu::Controls
