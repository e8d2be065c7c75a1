#pragma once
// A game to the goal score between four computer players: one dealt from a seeded source, or one already
// started elsewhere played out. Every pass and play goes through the rules engine, which refuses an
// illegal choice by throwing. Shared by the self-play program, the headless bot harness, tests and
// benchmarks.

#include <array>
#include <cstdint>
#include <functional>

#include "rules/bot/BotDifficultyType.h"
#include "rules/bot/BotNamespace.h"
#include "rules/GameLogic.h"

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
    // Plays a started game to its end with one bot per seat at the options' levels; returns the rounds
    // played.
    int PlayOut(GameLogic& game) const;

    // Called with every choice before the game applies it.
    std::function<void(const GameLogic&, const Player&, const Deck&)> OnPass;
    std::function<void(const GameLogic&, const Player&, Card)> OnPlay;

private:
    BotMatchOptions options_;
};

}  // namespace HeartsBot
