#pragma once
// The computer players' level and the human player's current streaks that move it.

#include <cstdint>
#include <tuple>

#include "Tarrow/Serialization/JsonField.h"
#include "rules/bot/BotDifficultyType.h"

namespace Hearts {

struct GameStateDifficulty {
    HeartsBot::BotDifficultyType Difficulty = HeartsBot::BotDifficultyType::Easy;
    int32_t Wins = 0;
    int32_t Loses = 0;

    bool operator==(const GameStateDifficulty&) const = default;
};

}  // namespace Hearts

template <>
struct Tarrow::JsonContract<Hearts::GameStateDifficulty> {
    using S = Hearts::GameStateDifficulty;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("difficulty", &S::Difficulty), JsonField("wins", &S::Wins),
                               JsonField("loses", &S::Loses));
    }
};
