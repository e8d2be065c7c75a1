#pragma once

#include <span>

#include "rules/bot/GameStateAnalysisData.h"

namespace HeartsBot {

class GameStateAnalysis {
public:
    // The lowest total up to this is the early stage; from GoalScore minus this on, the late stage.
    static constexpr int EarlyStageTotalLimit = 24;
    static constexpr int LateStageDistanceToGoal = 27;

    // Descending total, equal totals in seat order. A shared list: the next call overwrites it.
    static std::span<const Player* const> GetPlayersSortedByTotalScore(const GameLogic& game);
    static GameStateAnalysisData GetAnalysisOfGameState(const GameLogic& game);
};

}  // namespace HeartsBot
