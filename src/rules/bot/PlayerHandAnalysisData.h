#pragma once

#include <array>

#include "rules/bot/BotNamespace.h"
#include "rules/bot/SuitList.h"

namespace HeartsBot {

struct PlayerHandAnalysisData {
    bool HasQueenOfSpades = false;
    bool HasJackOfDiamonds = false;
    // Each suit in the analysed cards' order: rank ascending for a hand.
    DeckBySuit CardsBySuit;
    // Rank eight or lower.
    Deck LowCards;
    // What the game's current player may play now.
    Deck AllowedCards;
    SuitList VoidSuits;
    SuitList LongRunSuits;
    std::array<int, Deck::SuitsNum> NumWinnersBySuit{};
};

}  // namespace HeartsBot
