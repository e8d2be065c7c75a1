/*
 * Listener interface for score updates; it receives the previous and current round scores, so a
 * listener can work out the difference.
 */
#pragma once

#include "game/Events/GameEventAttribute.h"
#include "rules/RoundScore.h"

namespace Hearts {

class IUpdateScore : public virtual GameEventAttribute {
public:
    virtual void OnUpdateScore(const HeartsLogic::RoundScore& previous,
                               const HeartsLogic::RoundScore& current) = 0;
};

}  // namespace Hearts
