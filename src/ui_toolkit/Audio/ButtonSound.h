#pragma once
// Plays the click sound on every click of the button on its own object.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"

namespace UiToolkit {

class ButtonSound : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.ButtonSound")

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::Ui::Button> button_;
    int token_ = 0;
};

}  // namespace UiToolkit
