#pragma once
// Choosing a card to play: the playable cards are scored by the strategy of the decision, in the
// situation at hand (leading, last, following, discarding), and the best is played.

#include "rules/bot/BotContext.h"
#include "rules/bot/GameStateAnalysisData.h"
#include "rules/bot/IBotPlayTypeStrategy.h"
#include "rules/bot/PlayerHandAnalysisData.h"
#include "rules/bot/RankedCards.h"

namespace HeartsBot {

class BotTypePlay {
public:
    // A Hard player plays for the moon from this chance on (the pass asks for less).
    static constexpr int ShootTheMoonChanceLimit = 100;

    static Card GetCardToPlay(BotContext& context, const GameLogic& game);
    static void GivePointsForRankedCards(RankedCards& ranked, const GameLogic& game,
                                         const PlayerHandAnalysisData& hand,
                                         const GameStateAnalysisData& state, BotPlayStrategy strategy);
    // hand: the analysis of the context player's hand when the caller has made it already.
    static void EvaluateBotStrategyForPlayer(BotContext& context, const GameLogic& game,
                                             const GameStateAnalysisData& state,
                                             const PlayerHandAnalysisData* hand = nullptr);
    static bool ShouldPlayerTryToShootTheMoon(const BotContext& context, const GameLogic& game,
                                              const PlayerHandAnalysisData* hand = nullptr);
    static BotPlayStrategy GetStrategyForStartHandForPlayerId(const BotContext& context,
                                                              const GameStateAnalysisData& state);

private:
    // Strategies without scoring of their own play as laying low.
    static const IBotPlayTypeStrategy& StrategyByType(BotPlayStrategy strategy);
};

}  // namespace HeartsBot
