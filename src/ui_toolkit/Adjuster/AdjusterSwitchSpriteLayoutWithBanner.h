#pragma once

#include "ui_toolkit/Adjuster/AdjusterSwitchSpriteLayout.h"

namespace UiToolkit {

// The sprite-layout switch with a mode per orientation while the footer banner shows.
class AdjusterSwitchSpriteLayoutWithBanner : public AdjusterSwitchSpriteLayout {
    ENGINE_TYPE_NAME("Hearts.AdjusterSwitchSpriteLayoutWithBanner")

public:
    ModeData InLandscapeWithBanner;
    ModeData InPortraitWithBanner;

    void UpdateData() override;
};

}  // namespace UiToolkit
