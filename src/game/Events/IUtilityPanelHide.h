/*
 * Listener interface for one utility panel being hidden; the enum value tells the listener which
 * one.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"
#include "game/Events/UiUtilityPanelType.h"

namespace Hearts {

class IUtilityPanelHide : public virtual GameEventAttribute {
public:
    virtual void OnUtilityPanelHide(UiUtilityPanelType type) = 0;
};

}  // namespace Hearts
