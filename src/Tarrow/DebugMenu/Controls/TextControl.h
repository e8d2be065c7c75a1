#pragma once
// A label and value row. With a value function the value is read about once a second of unscaled time,
// only while the row shows; until the first read the value shows the template's text. The row's object
// can be switched off to fold it.

#include <functional>
#include <string>

#include "Tarrow/DebugMenu/Controls/Control.h"
#include "engine/Handle.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Tarrow::DebugMenu::Controls {

class TextControl : public Control {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Controls.TextControl")

public:
    Engine::Handle<Engine::Ui::Text> LabelText;
    Engine::Handle<Engine::Ui::Text> ValueText;
    std::function<std::string()> getValueFunc;
    double WaitTime = 1;
    double Timer = 0;

    void Setup(const std::string& name, const std::string& value);
    void Setup(const std::string& name, std::function<std::string()> valueFunc);
    void SetValue(const std::string& value);

protected:
    void Awake() override;
    void Update() override;

private:
    void SetLabel(const std::string& name);

    Engine::Handle<Engine::Ui::RectTransform> rectTransform;
};

}  // namespace Tarrow::DebugMenu::Controls
