/*
 * Listener interface for a used undo; the callback carries no details.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IUndoUse : public virtual GameEventAttribute {
public:
    virtual void OnUndoUse() = 0;
};

}  // namespace Hearts
