/*
 * Listener interface for all utility panels being hidden; no panel is named.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"

namespace Hearts {

class IUtilityPanelAllHidden : public virtual GameEventAttribute {
public:
    virtual void OnUtilityPanelAllHidden() = 0;
};

}  // namespace Hearts
