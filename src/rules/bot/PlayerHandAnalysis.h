#pragma once

#include "rules/bot/PlayerHandAnalysisData.h"

namespace HeartsBot {

class PlayerHandAnalysis {
public:
    static constexpr CardRankType BotLowRankLimit = CardRankType::Rank8;
    static constexpr int BotLongRunLimit = 6;

    static PlayerHandAnalysisData GetAnalysisOfPlayerCards(const Deck& cards, const GameLogic& game);
    // The same with the current player's playable cards already at hand.
    static PlayerHandAnalysisData GetAnalysisOfPlayerCards(const Deck& cards, const GameLogic& game,
                                                           const Deck& allowedCards);
};

}  // namespace HeartsBot
