/*
 * Listener interface whose one callback receives a winning player together with a seat-indexed map
 * of cards, both read-only to the listener.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"
#include "rules/Card.h"
#include "rules/Player.h"
#include "rules/SeatMap.h"

namespace Hearts {

class ICollectCards : public virtual GameEventAttribute {
public:
    virtual void OnCollectCards(const HeartsLogic::Player& winner,
                                const HeartsLogic::SeatMap<HeartsLogic::Card>& cards) = 0;
};

}  // namespace Hearts
