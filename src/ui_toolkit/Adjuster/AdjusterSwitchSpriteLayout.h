#pragma once

#include "engine/Handle.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"
#include "ui_toolkit/SpriteLayout/SpriteAxisLayout.h"

namespace UiToolkit {

// Copies the anchors and offset of the current orientation into a hand's sprite layout.
class AdjusterSwitchSpriteLayout : public AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.AdjusterSwitchSpriteLayout")

public:
    struct ModeData {
        float AnchorSizeMin = 0;
        float AnchorSizeMax = 1;
        float Anchor = 0.5f;
        float Offset = 0;
    };

    Engine::Handle<SpriteAxisLayout> Layout;
    ModeData InLandscape;
    ModeData InPortrait;

    void UpdateData() override;

protected:
    void Apply(const ModeData& mode);
};

}  // namespace UiToolkit
