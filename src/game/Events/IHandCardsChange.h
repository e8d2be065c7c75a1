/*
 * Listener interface about hand-card animations; the seat is optional, so implementers must handle
 * an empty value.
 */
#pragma once

#include <optional>

#include "game/Events/GameEventAttribute.h"
#include "rules/PlayerSeatType.h"

namespace Hearts {

class IHandCardsChange : public virtual GameEventAttribute {
public:
    virtual void AllowHandCardAnimations(std::optional<HeartsLogic::PlayerSeatType> seat) = 0;
};

}  // namespace Hearts
