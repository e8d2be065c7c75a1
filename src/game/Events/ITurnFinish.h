/*
 * Listener interface for the end of a turn, naming the player by const reference.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"
#include "rules/Player.h"

namespace Hearts {

class ITurnFinish : public virtual GameEventAttribute {
public:
    virtual void OnTurnFinish(const HeartsLogic::Player& player) = 0;
};

}  // namespace Hearts
