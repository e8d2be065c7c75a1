#pragma once
// A label and a coloured square; with a colour function the square follows it every frame while shown.

#include <functional>
#include <string>

#include "Tarrow/DebugMenu/Controls/Control.h"
#include "Tarrow/Utilities/Color.h"
#include "engine/Handle.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Tarrow::Modules::DebugMenuSystem {

class StateControl : public DebugMenu::Controls::Control {
    ENGINE_TYPE_NAME("Tarrow.Modules.DebugMenuSystem.StateControl")

public:
    Engine::Handle<Engine::Ui::Text> labelText;
    Engine::Handle<Engine::Ui::Image> state;

    void Setup(const std::string& name, Color color);
    void Setup(const std::string& name, std::function<Color()> colorFunc);
    Color Shown() const;

protected:
    void Update() override;

private:
    void Show(Color color);

    std::function<Color()> _getValueFunc;
};

}  // namespace Tarrow::Modules::DebugMenuSystem
