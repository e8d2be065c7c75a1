/*
 * Listener interface reporting daily bonus visibility through one flag for both directions.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IVipDailyBonusShow : public virtual GameEventAttribute {
public:
    virtual void OnVipDailyBonusShow(bool visible) = 0;
};

}  // namespace Hearts
