#pragma once

#include "engine/Handle.h"
#include "engine/Ui/VerticalLayoutGroup.h"

namespace UiToolkit {

// At the first frame: the landscape spacing in landscape, the 16:9 spacing on a 16:9-like portrait
// screen, the designed spacing on a taller one.
class ChangeVerticallLayoutSpacingBasedOnAspectRatio : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.ChangeVerticallLayoutSpacingBasedOnAspectRatio")

public:
    Engine::Handle<Engine::Ui::VerticalLayoutGroup> layout;
    float targetSpacingFor16by9 = 0;
    float targetSpacingForLandscape = 0;

protected:
    void Start() override;
};

}  // namespace UiToolkit
