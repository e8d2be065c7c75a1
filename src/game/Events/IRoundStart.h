/*
 * Listener interface for a started round, a bare signal without arguments.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IRoundStart : public virtual GameEventAttribute {
public:
    virtual void OnRoundStart() = 0;
};

}  // namespace Hearts
