/*
 * Listener interface for a finished round; the callback carries no scores.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IRoundFinish : public virtual GameEventAttribute {
public:
    virtual void OnRoundFinish() = 0;
};

}  // namespace Hearts
