#pragma once
// Builds the settings screen's body on the utility sheet: one scrolling column of rows (the themes entry with
// the three current choices, the switches, the goal score, the entries to the other screens, contact, share,
// more games and the version line).
#include "engine/GameObject.h"
#include "screens/sheet/UtilitySheet.h"

namespace Hearts {

class PanelArt;
class UiUtilitySettings;

class SettingsScreenArt {
public:
    // The screen on the sheet, inactive until the sheet starts.
    static UiUtilitySettings& Build(PanelArt& art, const UtilitySheet::Parts& sheet);
};

}  // namespace Hearts
