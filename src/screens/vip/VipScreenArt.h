#pragma once
// Builds the VIP screen on the utility sheet (one layout for an active plan with the bonus figures and the
// undo counter, one without), the daily-bonus popup over the table and the VIP button that opens it.
#include "engine/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "screens/sheet/UtilitySheet.h"

namespace Hearts {

class PanelArt;
class UiUtilityVip;
class UiVipButton;
class UiVipDailyBonusPopup;

class VipScreenArt {
public:
    struct Parts {
        UiUtilityVip* Screen = nullptr;
        UiVipDailyBonusPopup* Popup = nullptr;
        UiVipButton* Button = nullptr;
    };

    // The screen, inactive until the sheet starts; the popup and the button on `canvas`, inactive until
    // Start.
    static Parts Build(PanelArt& art, Engine::GameObject& canvas, const UtilitySheet::Parts& sheet);
    // Where the popup's undo icons fly: the table's undo button.
    static void FlyUndoTo(const Parts& parts, Engine::Ui::RectTransform& target);
    static void Start(const Parts& parts);
};

}  // namespace Hearts
