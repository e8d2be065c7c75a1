#pragma once
// Builds the VIP screen on the utility sheet (one layout for an active plan with the bonus figures and the
// undo counter, one without), the daily-bonus popup over the table and the VIP button that opens it.
#include "engine/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "screens/UtilitySheet.h"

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
    // Start. The popup's undo icons fly to `undoTarget` (the table's undo button) when there is one.
    static Parts Build(PanelArt& art, Engine::GameObject& canvas, const UtilitySheet::Parts& sheet,
                       Engine::Ui::RectTransform* undoTarget);
    static void Start(const Parts& parts);
};

}  // namespace Hearts
