/*
 * Listener interface for the start of a turn, naming the player by const reference.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"
#include "rules/Player.h"

namespace Hearts {

class ITurnStart : public virtual GameEventAttribute {
public:
    virtual void OnTurnStart(const HeartsLogic::Player& player) = 0;
};

}  // namespace Hearts
