/*
 * Event interface that hands listeners a player to read, by const reference.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"
#include "rules/Player.h"

namespace Hearts {

class IChangePassCards : public virtual GameEventAttribute {
public:
    virtual void OnChangePassCards(const HeartsLogic::Player& player) = 0;
};

}  // namespace Hearts
