#pragma once

#include "engine/Math/Vector3.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"

namespace UiToolkit {

// Sets the local scale of its own transform by orientation.
class AdjusterSwitchTransformScale : public AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.AdjusterSwitchTransformScale")

public:
    Engine::Vector3 InLandscape = Engine::Vector3::One();
    Engine::Vector3 InPortrait = Engine::Vector3::One();

    void UpdateData() override;
};

}  // namespace UiToolkit
