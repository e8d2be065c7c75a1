#pragma once
// The hidden button of the tracking prompt: it keeps its texts and button but switches its own object
// off when the scene starts; nothing else of it acts in this build.

#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"

namespace Tarrow {

class AtTrackingPopupButton : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.AtTrackingPopupButton")

public:
    LocalizationString alertTitle;
    LocalizationString alertMessage;
    LocalizationString buttonText;

    Engine::Ui::Button* Button() const { return _button.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Handle<Engine::Ui::Button> _button;
};

}  // namespace Tarrow
