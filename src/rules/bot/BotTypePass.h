#pragma once
// Choosing the three cards to pass: every card of the hand is scored and the three best go.

#include "rules/bot/BotContext.h"
#include "rules/bot/PlayerHandAnalysisData.h"
#include "rules/bot/RankedCards.h"

namespace HeartsBot {

class BotTypePass {
public:
    // Below this moon chance the pass is made for defence. The play choice asks for more.
    static constexpr int ShootTheMoonChanceLimit = 60;
    static constexpr int MaxSmallHeartsForMoon = 3;

    static Deck GetPassCards(const BotContext& context, const GameLogic& game);
    // hand: the analysis of the player's hand when the caller has made it already.
    static bool ShouldPlayerTryToShootTheMoon(const Player& player, const GameLogic& game,
                                              const PlayerHandAnalysisData* hand = nullptr);
    static void GivePointsToEasyDifficultForRankedCards(RankedCards& ranked, const Player& player);
    static void GivePointsToShootTheMoonForRankedCards(RankedCards& ranked, const Player& player,
                                                       const PlayerHandAnalysisData& hand);
    static void GivePointsToDefendForRankedCards(RankedCards& ranked, const Player& player,
                                                 const GameLogic& game, const PlayerHandAnalysisData& hand);
};

}  // namespace HeartsBot
