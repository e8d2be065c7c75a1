#pragma once
// A hold-to-repeat button row: its action runs once a frame while the pointer holds it down. No crash-log
// line is written for it.

#include <functional>
#include <string>

#include "Tarrow/DebugMenu/Controls/Control.h"
#include "engine/Handle.h"
#include "engine/Input/IPointerDownHandler.h"
#include "engine/Input/IPointerUpHandler.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace Tarrow::DebugMenu::Controls {

class RepeatButtonControl : public Control, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Controls.RepeatButtonControl")

public:
    Engine::Handle<Engine::Ui::Button> Button;
    Engine::Handle<Engine::Ui::Text> LabelText;

    void Setup(const std::string& name, std::function<void()> action);
    bool Pressed() const { return pressed; }

    // The row is its own pointer trigger.
    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override { pressed = false; }

private:
    std::function<void()> pressedAction;
    bool pressed = false;
};

}  // namespace Tarrow::DebugMenu::Controls
