/*
 * Listener interface for a resumed game, a bare signal without arguments.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IGameResume : public virtual GameEventAttribute {
public:
    virtual void OnGameResume() = 0;
};

}  // namespace Hearts
