/*
 * Tells listeners when the moon overlay starts (true) and has ended (false).
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IAnimationShootTheMoonShow : public virtual GameEventAttribute {
public:
    virtual void OnAnimationShootTheMoonShow(bool visible) = 0;
};

}  // namespace Hearts
