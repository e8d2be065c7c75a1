/*
 * Declares the shooter's four scoring methods, one for each situation a player can be in during a
 * trick. None of them returns anything: a decision leaves only through the ranked argument, whose
 * scores the caller then compares. The class declares no fields, so whatever a call needs has to
 * come in through its arguments.
 */
#pragma once
// Plays to take every point card: gets rid of its losers early and takes point tricks with winners.

#include "rules/bot/IBotPlayTypeStrategy.h"

namespace HeartsBot {

class BotTypePlayShooter : public IBotPlayTypeStrategy {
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
    // Runs when the led suit is missing from the hand, so the card played here cannot win the
    // trick.
    void GivePointsToSluffCardByPlayer(const Player& player, const GameLogic& game,
                                       const PlayerHandAnalysisData& hand, const GameStateAnalysisData& state,
                                       RankedCards& ranked) const override;
};

}  // namespace HeartsBot
