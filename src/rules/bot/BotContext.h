#pragma once
// The memory of one computer player. It survives from trick to trick and round to round, never saved.

#include "rules/bot/BotDifficultyType.h"
#include "rules/bot/BotNamespace.h"
#include "rules/bot/BotPlayStrategy.h"

namespace HeartsBot {

class BotContext {
public:
    BotContext(const HeartsLogic::Player& player, BotDifficultyType difficulty)
        : player_(&player), Difficulty(difficulty) {}

    // The seat's record inside the running game, not a copy.
    const HeartsLogic::Player& Player() const { return *player_; }

private:
    const HeartsLogic::Player* player_;

public:
    BotDifficultyType Difficulty;
    BotPlayStrategy Strategy = BotPlayStrategy::BotStrategyLayingLow;
    // The hand's strategy, to which a Hard player returns when a moon attempt ends.
    BotPlayStrategy OldStrategy = BotPlayStrategy::BotStrategyLayingLow;
    bool GotStrategy = false;
};

}  // namespace HeartsBot
