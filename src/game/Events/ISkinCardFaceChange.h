/*
 * Listener interface for a new card face; listeners fetch the image themselves.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class ISkinCardFaceChange : public virtual GameEventAttribute {
public:
    virtual void OnSkinCardFaceChange() = 0;
};

}  // namespace Hearts
