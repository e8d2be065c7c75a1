#pragma once

#include <cstdint>

namespace HeartsBot {

// Stored in the saved game.
enum class BotDifficultyType : int32_t { Easy = 0, Normal = 1, Hard = 2 };

}  // namespace HeartsBot
