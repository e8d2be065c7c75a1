/*
 * Listener interface reporting new-game panel visibility through a single flag.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class INewGamePanelShow : public virtual GameEventAttribute {
public:
    virtual void OnNewGamePanelShow(bool visible) = 0;
};

}  // namespace Hearts
