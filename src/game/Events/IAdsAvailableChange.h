/*
 * Event interface with one flag; the virtual base lets a component implement several events.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IAdsAvailableChange : public virtual GameEventAttribute {
public:
    virtual void OnAdsAvailableChange(bool isAds) = 0;
};

}  // namespace Hearts
