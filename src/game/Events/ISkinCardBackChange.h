/*
 * Listener interface for a new card back; listeners fetch the image themselves.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class ISkinCardBackChange : public virtual GameEventAttribute {
public:
    virtual void OnSkinCardBackChange() = 0;
};

}  // namespace Hearts
