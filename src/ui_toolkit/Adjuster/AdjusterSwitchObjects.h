#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"

namespace UiToolkit {

// Shows the landscape object only in landscape and the portrait object only in portrait.
class AdjusterSwitchObjects : public AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.AdjusterSwitchObjects")

public:
    Engine::Handle<Engine::GameObject> InLandscape;
    Engine::Handle<Engine::GameObject> InPortrait;

    void UpdateData() override;
};

}  // namespace UiToolkit
