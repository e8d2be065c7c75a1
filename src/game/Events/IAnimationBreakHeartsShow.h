/*
 * Tells listeners when the heart overlay starts (true) and has ended (false).
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IAnimationBreakHeartsShow : public virtual GameEventAttribute {
public:
    virtual void OnAnimationBreakHeartsShow(bool visible) = 0;
};

}  // namespace Hearts
