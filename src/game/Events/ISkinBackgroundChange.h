/*
 * Listener interface for a new background; GameData emits it after storing the id.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class ISkinBackgroundChange : public virtual GameEventAttribute {
public:
    virtual void OnSkinBackgroundChange() = 0;
};

}  // namespace Hearts
