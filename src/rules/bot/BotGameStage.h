/*
 * Three stages of play, numbered in ascending order from early to late.
 */
#pragma once

#include <cstdint>

namespace HeartsBot {

enum class BotGameStage : int32_t { EarlyStage = 0, MiddleStage = 1, LateStage = 2 };

}  // namespace HeartsBot
