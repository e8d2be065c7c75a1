/*
 * Listener interface with one mandatory callback that hands over a player by const reference.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"
#include "rules/Player.h"

namespace Hearts {

class IChangePlayCards : public virtual GameEventAttribute {
public:
    virtual void OnChangePlayCards(const HeartsLogic::Player& player) = 0;
};

}  // namespace Hearts
