#pragma once
// The rules of the game; its text is layout.
#include "screens/sheet/UiUtilityPanel.h"

namespace Hearts {

class UiUtilityRules : public UiUtilityPanel {
    ENGINE_TYPE_NAME("Hearts.UiUtilityRules")
public:
    UiUtilityPanelType GetPanelType() const override { return UiUtilityPanelType::Rules; }
};

}  // namespace Hearts
