/*
 * Declares the scoring used for Easy bots, one method for each situation a player can be in when
 * choosing a card.
 */
#pragma once
// The easy strategy: leads low, takes the queen of spades onto a king or ace, discards hearts high.

#include "rules/bot/IBotPlayTypeStrategy.h"

namespace HeartsBot {

// Has no data members and only const methods, so one shared instance can serve every Easy bot.
// Each method only adds points to the ranked cards; the caller picks the best one afterwards.
class BotTypePlayEasy : public IBotPlayTypeStrategy {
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
    // Called when the player is void in the led suit, so the allowed cards may be of several
    // suits.
    void GivePointsToSluffCardByPlayer(const Player& player, const GameLogic& game,
                                       const PlayerHandAnalysisData& hand, const GameStateAnalysisData& state,
                                       RankedCards& ranked) const override;
};

}  // namespace HeartsBot
