#pragma once
// The names screen: the four seats with their names; a press on one opens the rename popup for it.
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "rules/PlayerSeatType.h"
#include "screens/panels/UiPopupChangePlayerName.h"
#include "screens/sheet/UiUtilityPanel.h"

namespace Hearts {

class UiUtilityPlayersNames : public UiUtilityPanel {
    ENGINE_TYPE_NAME("Hearts.UiUtilityPlayersNames")
public:
    Engine::Handle<UiPopupChangePlayerName> PopupChangePlayersName;
    Engine::Handle<Engine::Ui::Button> SouthPlayer, NorthPlayer, WestPlayer, EastPlayer;
    Engine::Handle<Engine::Ui::Text> SouthPlayerName, NorthPlayerName, WestPlayerName, EastPlayerName;

    UiUtilityPanelType GetPanelType() const override { return UiUtilityPanelType::PlayerNames; }
    void OnChangeName(HeartsLogic::PlayerSeatType seat);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Hearts
