/*
 * Listener interface reporting quit-game panel visibility, shown or hidden, through one flag.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IQuitGamePanelShow : public virtual GameEventAttribute {
public:
    virtual void OnQuitGamePanelShow(bool visible) = 0;
};

}  // namespace Hearts
