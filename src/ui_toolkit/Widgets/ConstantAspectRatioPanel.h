#pragma once

#include "engine/Component.h"

namespace UiToolkit {

// Turns on the aspect keeper of its object at the first frame.
class ConstantAspectRatioPanel : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.ConstantAspectRatioPanel")

protected:
    void Start() override;
};

}  // namespace UiToolkit
