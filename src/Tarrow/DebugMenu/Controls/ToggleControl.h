#pragma once
// A switch row: the initial value is set before the change action is bound, so it does not call it.

#include <functional>
#include <string>

#include "Tarrow/DebugMenu/Controls/Control.h"
#include "engine/Handle.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"

namespace Tarrow::DebugMenu::Controls {

class ToggleControl : public Control {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Controls.ToggleControl")

public:
    Engine::Handle<Engine::Ui::Toggle> Toggle;
    Engine::Handle<Engine::Ui::Text> LabelText;

    void Setup(const std::string& name, bool value, std::function<void(bool)> changeAction);
};

}  // namespace Tarrow::DebugMenu::Controls
