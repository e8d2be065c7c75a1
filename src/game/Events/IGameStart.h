/*
 * Listener interface for a started game, a bare signal without arguments.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IGameStart : public virtual GameEventAttribute {
public:
    virtual void OnGameStart() = 0;
};

}  // namespace Hearts
