#pragma once
// A play strategy: one scoring per situation, each only adding points to the playable cards.

#include "rules/bot/BotNamespace.h"
#include "rules/bot/GameStateAnalysisData.h"
#include "rules/bot/PlayerHandAnalysisData.h"
#include "rules/bot/RankedCards.h"

namespace HeartsBot {

class IBotPlayTypeStrategy {
public:
    virtual ~IBotPlayTypeStrategy() = default;

    virtual void GivePointsAsLeaderByPlayer(const Player& player, const GameLogic& game,
                                            const PlayerHandAnalysisData& hand,
                                            const GameStateAnalysisData& state,
                                            RankedCards& ranked) const = 0;
    // Fourth to play, following suit.
    virtual void GivePointsAsLastToPlayByPlayer(const Player& player, const GameLogic& game,
                                                const PlayerHandAnalysisData& hand,
                                                const GameStateAnalysisData& state,
                                                RankedCards& ranked) const = 0;
    // Second or third, following suit.
    virtual void GivePointsAsFollowingSuitByPlayer(const Player& player, const GameLogic& game,
                                                   const PlayerHandAnalysisData& hand,
                                                   const GameStateAnalysisData& state,
                                                   RankedCards& ranked) const = 0;
    // No card of the led suit.
    virtual void GivePointsToSluffCardByPlayer(const Player& player, const GameLogic& game,
                                               const PlayerHandAnalysisData& hand,
                                               const GameStateAnalysisData& state,
                                               RankedCards& ranked) const = 0;
};

}  // namespace HeartsBot
