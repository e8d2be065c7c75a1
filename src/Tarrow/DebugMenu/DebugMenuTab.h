#pragma once
// One tab of the menu: a switch and its title. Every change of the switch, on or off, calls back with
// the tab's index.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"

namespace Tarrow::DebugMenu {

class DebugMenuTab : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.DebugMenuTab")

public:
    using ValueChangedCallback = std::function<void(int tabIndex)>;

    Engine::Handle<Engine::Ui::Toggle> Toggle;
    Engine::Handle<Engine::Ui::Text> Text;
    bool IsAvailableInProduction = false;

    void Setup(const std::string& title, int index, bool availableInProduction, ValueChangedCallback callback);
    int TabIndex() const { return tabIndex; }
    bool IsOn() const;
    void SetOn(bool on);

private:
    int tabIndex = 0;
};

}  // namespace Tarrow::DebugMenu
