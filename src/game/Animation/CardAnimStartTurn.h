#pragma once
// Prepares the human's hand at a turn start: on the human's turn only the playable cards take taps, the
// others are grayed and packed closer; on another seat's turn no card takes taps and all are grayed.
// Ends within its start.
#include <vector>

#include "game/Animation/GameAnim.h"

namespace Hearts {

class CardView;

class CardAnimStartTurn : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimStartTurn")
public:
    float PlayableCardWeight = 1;
    float NotPlayableCardWeight = 0.7f;

    // Grays the human's cards that cannot be played now: all of them unless South is to move. Whatever
    // brings cards back into the hand calls it too, so the gray never shows a stale turn.
    static void GrayForSeatToMove(const std::vector<CardView*>& humanCards);

protected:
    void OnStartAnimation() override;
};

}  // namespace Hearts
