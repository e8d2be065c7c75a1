#pragma once
// A shooter's hand split into winners and losers, suit by suit (each suit from its highest card down).

#include "rules/bot/BotNamespace.h"

namespace HeartsBot {

class ShooterHandAnalysisData {
public:
    ShooterHandAnalysisData(const DeckBySuit& playerCards, const Deck& allowedCards,
                            const DeckBySuit& usedCards) {
        AnalysePlayerCardsBySuit(playerCards, allowedCards, usedCards);
    }

    Deck AllowedCardsLosers;
    // Listed losers among the own clubs and diamonds.
    Deck AllLosers;
    Deck AllowedCardsWinners;
    // Listed losers among the own hearts.
    Deck TroubledHearts;

private:
    void AnalysePlayerCardsBySuit(const DeckBySuit& playerCards, const Deck& allowedCards,
                                  const DeckBySuit& usedCards);
};

}  // namespace HeartsBot
