#pragma once

#include "rules/bot/BotGameStage.h"
#include "rules/bot/BotNamespace.h"

namespace HeartsBot {

struct GameStateAnalysisData {
    // The seat with the highest total and the one with the lowest: the names are the other way round.
    const Player* PlayerOfLowScorer = nullptr;
    const Player* PlayerOfBigScorer = nullptr;
    BotGameStage GameStage = BotGameStage::EarlyStage;
    // Fewer than two seats have collected point cards this round.
    bool IsShootTheMoonPossible = false;
    const Player* PlayerIdOfShooter = nullptr;
    // The shared used-card index itself.
    const DeckBySuit* UsedCardsBySuit = nullptr;
    const Player* LeadingPlayer = nullptr;
    const Player* LastToPlayPlayer = nullptr;
    bool WasQueenOfSpadesUsed = false;
};

}  // namespace HeartsBot
