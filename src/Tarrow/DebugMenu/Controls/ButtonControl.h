#pragma once
// A button row. Setup adds the action as a further click listener; the button's click can be raised from
// code, which runs every listener in order.

#include <functional>
#include <string>

#include "Tarrow/DebugMenu/Controls/Control.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace Tarrow::DebugMenu::Controls {

class ButtonControl : public Control {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Controls.ButtonControl")

public:
    Engine::Handle<Engine::Ui::Button> Button;
    Engine::Handle<Engine::Ui::Text> LabelText;

    void Setup(const std::string& name, std::function<void()> action);
    // What a press does: every click listener in order.
    void Click() const;
};

}  // namespace Tarrow::DebugMenu::Controls
