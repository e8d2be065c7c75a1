#pragma once

#include "engine/Handle.h"
#include "engine/World/Camera.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"

namespace UiToolkit {

// Sets a camera's orthographic size by orientation; applied once already at creation.
class AdjusterSwitchOrthoSize : public AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.AdjusterSwitchOrthoSize")

public:
    Engine::Handle<Engine::Camera> Target;
    float InLandscape = 5;
    float InPortrait = 5;

    void UpdateData() override;

protected:
    void Awake() override;
};

}  // namespace UiToolkit
