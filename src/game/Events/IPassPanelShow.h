/*
 * Listener interface reporting pass panel visibility through a single flag.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IPassPanelShow : public virtual GameEventAttribute {
public:
    virtual void OnPassPanelShow(bool visible) = 0;
};

}  // namespace Hearts
