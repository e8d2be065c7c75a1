/*
 * Listener interface reporting end-game panel visibility through a single flag.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IEndGamePanelShow : public virtual GameEventAttribute {
public:
    virtual void OnEndGamePanelShow(bool visible) = 0;
};

}  // namespace Hearts
