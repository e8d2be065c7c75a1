#pragma once
// Builds the themes screen's body on the utility sheet: a tab row (card backs, card faces, backgrounds) over
// one scrolling grid page per tab, each with its thumbnail pattern; and the table's own themes button.
#include "engine/GameObject.h"
#include "engine/Ui/Vec2.h"
#include "screens/sheet/UtilitySheet.h"

namespace Hearts {

class PanelArt;
class UiThemeButton;
class UiUtilityThemes;

class ThemesScreenArt {
public:
    // The screen on the sheet, inactive until the sheet starts.
    static UiUtilityThemes& Build(PanelArt& art, const UtilitySheet::Parts& sheet);
    // A round button at the table's top right that opens `themes`; inactive until its owner activates it.
    static UiThemeButton& BuildButton(PanelArt& art, Engine::GameObject& canvas, UiUtilityThemes& themes);
};

}  // namespace Hearts
