#pragma once
// Puts the sheet's screens of names, rules, statistics, legal and sell-data on the utility sheet, with the
// rename popup and, on a canvas of their own, the in-game stand-ins for the native notices and questions, over the panels' canvas.
#include "screens/panels/PanelArt.h"
#include "screens/sheet/UtilitySheet.h"

namespace Hearts {

class QVLibWrapperUtils;
class UiQVLibWrapperPopupFake;
class UiQVLibWrapperPopupQuestionFake;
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
        UiQVLibWrapperPopupFake* Notice = nullptr;
        UiQVLibWrapperPopupQuestionFake* Question = nullptr;
        QVLibWrapperUtils* Utils = nullptr;
    };

    // The legal links' and contact mail's utility with its failure notice, on `holder`.
    static QVLibWrapperUtils& BuildUtils(Engine::GameObject& holder);
    static Parts Build(PanelArt& art, Engine::GameObject& canvas, const UtilitySheet::Parts& sheet);
};

}  // namespace Hearts
