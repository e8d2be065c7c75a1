#pragma once
// Puts the sheet's screens of names, rules, statistics, legal and sell-data on the utility sheet, with the
// rename popup and the in-game dialog that answers the native notices, over the panels' canvas.
#include "screens/panels/PanelArt.h"
#include "screens/sheet/UtilitySheet.h"

namespace Hearts {

class UiFallbackDialog;
class UiPopupChangePlayerName;
class UiUtilityAcceptSellPersonalDataUS;
class UiUtilityPlayersNames;
class UiUtilityRules;
class UiUtilityStatistics;
namespace Ui {
class UiUtilityLegal;
}

class UtilityScreens {
public:
    struct Parts {
        UiUtilityPlayersNames* Names = nullptr;
        UiPopupChangePlayerName* Rename = nullptr;
        UiUtilityRules* Rules = nullptr;
        UiUtilityStatistics* Statistics = nullptr;
        Ui::UiUtilityLegal* Legal = nullptr;
        UiUtilityAcceptSellPersonalDataUS* SellData = nullptr;
        UiFallbackDialog* Dialog = nullptr;
    };

    static Parts Build(PanelArt& art, Engine::GameObject& canvas, const UtilitySheet::Parts& sheet);
};

}  // namespace Hearts
