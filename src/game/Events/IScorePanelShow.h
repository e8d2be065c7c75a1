/*
 * Listener interface reporting score panel visibility through a single flag.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IScorePanelShow : public virtual GameEventAttribute {
public:
    virtual void OnScorePanelShow(bool visible) = 0;
};

}  // namespace Hearts
