/*
 * Listener interface for one utility panel being shown; the enum value tells the listener which
 * one.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"
#include "game/Events/UiUtilityPanelType.h"

namespace Hearts {

class IUtilityPanelShow : public virtual GameEventAttribute {
public:
    virtual void OnUtilityPanelShow(UiUtilityPanelType type) = 0;
};

}  // namespace Hearts
