/*
 * Listener interface that delivers a whole batch of card passes in one call, as a read-only
 * vector.
 */
#pragma once

#include <vector>

#include "game/Events/GameEventAttribute.h"
#include "rules/PassCardInfo.h"

namespace Hearts {

class IPassCards : public virtual GameEventAttribute {
public:
    virtual void OnPassCards(const std::vector<HeartsLogic::PassCardInfo>& passCards) = 0;
};

}  // namespace Hearts
