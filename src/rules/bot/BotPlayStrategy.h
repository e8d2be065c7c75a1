#pragma once

#include <cstdint>

namespace HeartsBot {

// LowScorer, HitLowScorer, HitBigScorer and ProtectBigScorer have no scoring of their own (they play as
// laying low) but stay distinct values, since the hand strategy choice tells them apart.
enum class BotPlayStrategy : int32_t {
    BotStrategyLayingLow = 0,
    BotStrategyShooter = 1,
    BotStrategyLowScorer = 2,
    BotStrategyHitLowScorer = 3,
    BotStrategyStopShooter = 4,
    BotStrategyHitBigScorer = 5,
    BotStrategyProtectBigScorer = 6,
    BotStrategyEasy = 7,
};

}  // namespace HeartsBot
