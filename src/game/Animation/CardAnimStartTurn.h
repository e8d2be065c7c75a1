#pragma once
// Prepares the human's hand at a turn start: on the human's turn only the playable cards take taps, the
// others are grayed and packed closer; on another seat's turn no card takes taps. Ends within its start.
#include "game/Animation/GameAnim.h"

namespace Hearts {

class CardAnimStartTurn : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimStartTurn")
public:
    float PlayableCardWeight = 1;
    float NotPlayableCardWeight = 0.7f;

protected:
    void OnStartAnimation() override;
};

}  // namespace Hearts
