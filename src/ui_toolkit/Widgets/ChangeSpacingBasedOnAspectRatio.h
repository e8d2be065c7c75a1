#pragma once

#include "engine/Handle.h"
#include "engine/Ui/HorizontalLayoutGroup.h"

namespace UiToolkit {

// At the first frame: spacing 35 in landscape, 25 on a 16:9-like portrait screen, the designed spacing
// on a taller one.
class ChangeSpacingBasedOnAspectRatio : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.ChangeSpacingBasedOnAspectRatio")

public:
    static constexpr float kLandscapeSpacing = 35;
    static constexpr float k16By9Spacing = 25;

    Engine::Handle<Engine::Ui::HorizontalLayoutGroup> layout;

protected:
    void Start() override;
};

}  // namespace UiToolkit
