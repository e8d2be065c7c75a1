#pragma once

#include "engine/Ui/Vec2.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"

namespace UiToolkit {

// Sets the anchored position of its own rectangle by orientation.
class AdjusterSwitchRectTransformAPos : public AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.AdjusterSwitchRectTransformAPos")

public:
    struct ModeData {
        Engine::Ui::Vec2 AnchoredPosition;
    };

    ModeData InLandscape;
    ModeData InPortrait;

    void UpdateData() override;
};

}  // namespace UiToolkit
