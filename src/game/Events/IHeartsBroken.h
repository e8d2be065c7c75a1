/*
 * Listener interface for hearts being broken; the signal names no player.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IHeartsBroken : public virtual GameEventAttribute {
public:
    virtual void OnHeartsBroken() = 0;
};

}  // namespace Hearts
