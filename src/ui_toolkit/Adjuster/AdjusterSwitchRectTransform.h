#pragma once

#include "engine/Ui/Vec2.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"

namespace UiToolkit {

// Sets anchored position, anchors and size delta of its own rectangle by orientation.
class AdjusterSwitchRectTransform : public AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.AdjusterSwitchRectTransform")

public:
    struct ModeData {
        Engine::Ui::Vec2 AnchoredPosition;
        Engine::Ui::Vec2 MinAnchor;
        Engine::Ui::Vec2 MaxAnchor;
        Engine::Ui::Vec2 SizeDelta;
    };

    ModeData InLandscape;
    ModeData InPortrait;

    // What the editor does when the switch is first added: both modes take the rectangle's current values.
    void Reset();
    void UpdateData() override;
};

}  // namespace UiToolkit
