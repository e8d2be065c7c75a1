/*
 * Listener interface that delivers rejected tricks as one read-only vector, so a single call can
 * cover several.
 */
#pragma once

#include <vector>

#include "game/Events/GameEventAttribute.h"
#include "rules/RejectTrickInfo.h"

namespace Hearts {

class IRejectTrick : public virtual GameEventAttribute {
public:
    virtual void OnRejectTrick(const std::vector<HeartsLogic::RejectTrickInfo>& tricks) = 0;
};

}  // namespace Hearts
