#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"

namespace UiToolkit {

// Moves Target under the parent of the current orientation, keeping its world placement; with FillParent
// a rectangle Target is then stretched over its new parent.
class AdjusterSwitchTransformParent : public AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.AdjusterSwitchTransformParent")

public:
    Engine::Handle<Engine::GameObject> Target;
    Engine::Handle<Engine::GameObject> InLandscape;
    Engine::Handle<Engine::GameObject> InPortrait;
    bool FillParent = true;

    void UpdateData() override;
};

}  // namespace UiToolkit
