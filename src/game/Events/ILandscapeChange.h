/*
 * Listener interface for orientation changes; the flag is true for landscape.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class ILandscapeChange : public virtual GameEventAttribute {
public:
    virtual void OnLandscapeChange(bool isLandscape) = 0;
};

}  // namespace Hearts
