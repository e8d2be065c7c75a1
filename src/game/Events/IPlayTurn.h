/*
 * Listener interface for a played turn, handing over the player by const reference.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"
#include "rules/Player.h"

namespace Hearts {

class IPlayTurn : public virtual GameEventAttribute {
public:
    virtual void OnPlayTurn(const HeartsLogic::Player& player) = 0;
};

}  // namespace Hearts
