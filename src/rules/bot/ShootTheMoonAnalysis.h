#pragma once

#include "rules/bot/BotNamespace.h"
#include "rules/bot/PlayerHandAnalysisData.h"
#include "rules/bot/ShootTheMoonAnalysisData.h"

namespace HeartsBot {

class ShootTheMoonAnalysis {
public:
    static constexpr int NumberPointCardsLimit = 8;
    static constexpr int PointsLimit = 16;
    static constexpr int ChancePerLongSuit = 50;
    static constexpr int ChancePerWinner = 10;
    static constexpr int ChanceForHighHeartsWithJack = 50;
    static constexpr int ChanceForHighHearts = 20;

    static bool IsShootTheMoonPossible(const GameLogic& game);
    // No other seat has collected a point card; the player's own do not matter.
    static bool IsShootTheMoonPossibleByPlayer(const Player& player, const GameLogic& game);
    // The first seat in seat order with many point cards or many points this round; may be the asking one.
    static const Player* GetPlayerThatIsTryingToShootTheMoon(const GameLogic& game);
    static ShootTheMoonAnalysisData GetShootTheMoonAnalysisData(const Player& player, const GameLogic& game);
    // The same with the analysis of the player's hand that the decision has already made.
    static ShootTheMoonAnalysisData GetShootTheMoonAnalysisData(const Player& player, const GameLogic& game,
                                                                const PlayerHandAnalysisData& analysis);
    // Whether to go for the moon: a sure win always; otherwise enough chance, no risk of a failed attempt
    // ending the game at the goal score (the running total: at the deal and in the first trick the round's
    // own record is still empty), and hearts high enough or few small ones. `hand` may be none.
    static bool ShouldTryToShootTheMoon(const Player& player, const GameLogic& game,
                                        const PlayerHandAnalysisData* hand, int chanceLimit, int maxSmallHearts);
    static bool IsPlayerHandSureToWinWithCards(const Deck& hand, const DeckBySuit& usedCards);
};

}  // namespace HeartsBot
