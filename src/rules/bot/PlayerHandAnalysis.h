#pragma once

#include "rules/bot/PlayerHandAnalysisData.h"

namespace HeartsBot {

class PlayerHandAnalysis {
public:
    static constexpr CardRankType BotLowRankLimit = CardRankType::Rank8;
    static constexpr int BotLongRunLimit = 6;

    static PlayerHandAnalysisData GetAnalysisOfPlayerCards(const Deck& cards, const GameLogic& game);
};

}  // namespace HeartsBot
