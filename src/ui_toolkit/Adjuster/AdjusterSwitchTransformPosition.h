#pragma once

#include "engine/Math/Vector3.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"

namespace UiToolkit {

// Sets the local position of its own transform by orientation.
class AdjusterSwitchTransformPosition : public AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.AdjusterSwitchTransformPosition")

public:
    Engine::Vector3 InLandscape{};
    Engine::Vector3 InPortrait{};

    // What the editor does when the switch is first added: both take the current local position.
    void Reset();
    void UpdateData() override;
};

}  // namespace UiToolkit
