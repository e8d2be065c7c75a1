/*
 * Listener interface reporting end-round panel visibility, with one callback for both directions.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IEndRoundPanelShow : public virtual GameEventAttribute {
public:
    virtual void OnEndRoundPanelShow(bool visible) = 0;
};

}  // namespace Hearts
