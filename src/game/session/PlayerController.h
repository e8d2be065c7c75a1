#pragma once
// The human seat (South): taps on cards select, unselect or play; a tap on the table plays the selection.
#include "game/session/ActorController.h"

namespace Hearts {

class PlayerController : public ActorController {
    ENGINE_TYPE_NAME("Hearts.PlayerController")
public:
    void OnGameResume() override;
    void OnPlayTurn() override;

    void ToggleCardSelected(HeartsLogic::Card card);
    // Chooses without toggling, without an event and without playing.
    void SelectCard(HeartsLogic::Card card);
    void PlayCard();
};

}  // namespace Hearts
