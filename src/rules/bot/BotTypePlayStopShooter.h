/*
 * Declares a strategy that works against one opponent by borrowing from another strategy. Leading
 * and following fall back to laying low when their own rule finds no card, whereas discarding
 * always scores by itself. Results go only into the ranked argument, and no fields are declared.
 */
#pragma once
// Plays against a seat suspected of shooting the moon, and as laying low otherwise.

#include "rules/bot/IBotPlayTypeStrategy.h"

namespace HeartsBot {

class BotTypePlayStopShooter : public IBotPlayTypeStrategy {
public:
    // Looks for suits the shooter is void in, and needs state.PlayerIdOfShooter to be set for
    // that.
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
    // Prefers giving points to a trick that someone other than the shooter is winning.
    void GivePointsToSluffCardByPlayer(const Player& player, const GameLogic& game,
                                       const PlayerHandAnalysisData& hand, const GameStateAnalysisData& state,
                                       RankedCards& ranked) const override;
};

}  // namespace HeartsBot
