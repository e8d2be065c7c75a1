#pragma once
// The default strategy: take no points. Leads what others must beat, dumps the queen of spades on a
// king or ace, ducks under the winning card and discards dangerous cards.

#include "rules/bot/IBotPlayTypeStrategy.h"

namespace HeartsBot {

class BotTypePlayLyingLow : public IBotPlayTypeStrategy {
public:
    void GivePointsAsLeaderByPlayer(const Player& player, const GameLogic& game,
                                    const PlayerHandAnalysisData& hand, const GameStateAnalysisData& state,
                                    RankedCards& ranked) const override;
    void GivePointsAsLastToPlayByPlayer(const Player& player, const GameLogic& game,
                                        const PlayerHandAnalysisData& hand,
                                        const GameStateAnalysisData& state,
                                        RankedCards& ranked) const override;
    void GivePointsAsFollowingSuitByPlayer(const Player& player, const GameLogic& game,
                                           const PlayerHandAnalysisData& hand,
                                           const GameStateAnalysisData& state,
                                           RankedCards& ranked) const override;
    void GivePointsToSluffCardByPlayer(const Player& player, const GameLogic& game,
                                       const PlayerHandAnalysisData& hand, const GameStateAnalysisData& state,
                                       RankedCards& ranked) const override;
};

}  // namespace HeartsBot
