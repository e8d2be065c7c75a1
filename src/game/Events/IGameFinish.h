/*
 * Listener interface for a finished game; the callback carries no data.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IGameFinish : public virtual GameEventAttribute {
public:
    virtual void OnGameFinish() = 0;
};

}  // namespace Hearts
