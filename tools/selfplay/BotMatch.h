#pragma once
// One game to the goal score between four computer players, dealt from a seeded source. Every pass and
// play goes through the rules engine, which refuses an illegal choice by throwing.

#include <array>
#include <cstdint>
#include <functional>

#include "rules/bot/BotDifficultyType.h"
#include "rules/bot/BotNamespace.h"

namespace HeartsBot {

struct BotMatchOptions {
    std::array<BotDifficultyType, NumSeats> Levels{};
    int GoalScore = 100;
    bool ShootTheMoon = true;
    bool JackOfDiamonds = false;
};

struct BotMatchResult {
    std::array<int, NumSeats> Totals{};
    int Rounds = 0;
    PlayerSeatType Winner = PlayerSeatType::South;
};

class BotMatch {
public:
    explicit BotMatch(BotMatchOptions options) : options_(options) {}

    BotMatchResult Play(uint64_t seed);

    // Called with every choice before the game applies it.
    std::function<void(const GameLogic&, const Player&, const Deck&)> OnPass;
    std::function<void(const GameLogic&, const Player&, Card)> OnPlay;

private:
    BotMatchOptions options_;
};

}  // namespace HeartsBot
