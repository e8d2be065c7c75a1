/*
 * Walks each suit from its highest card down and sorts the cards into winners and losers for a
 * player going for the moon. The winners found so far in a suit decide whether its low cards are
 * still listed as losers. The allowed lists repeat the part of the result that is also in
 * `allowedCards`.
 */
#include "rules/bot/ShooterHandAnalysisData.h"

#include "rules/GameLogicHelper.h"
#include "rules/bot/BotUtils.h"

namespace HeartsBot {

namespace {
// With three winners on top, a long suit's low cards will fall by themselves.
constexpr int RunningWinners = 3;
constexpr int RunningSuitLength = 5;
}  // namespace

void ShooterHandAnalysisData::AnalysePlayerCardsBySuit(const DeckBySuit& playerCards,
                                                       const Deck& allowedCards,
                                                       const DeckBySuit& usedCards) {
    for (CardSuitType suit : GameLogicHelper::GetAllSuits()) {
        const Deck& own = playerCards.GetSuit(suit);
        const Deck& used = usedCards.GetSuit(suit);
        int winners = 0;
        for (int i = own.Count() - 1; i >= 0; --i) {
            const Card card = own[i];
            // Relies on ascending rank order in the suit's deck: the cards at higher indices are
            // the own higher ones.
            const int ownAbove = own.Count() - 1 - i;
            if (BotUtils::GetNumOfGreaterRivalCardsThanCard(card, own, used) <= ownAbove) {
                ++winners;
                if (allowedCards.HasCard(card)) AllowedCardsWinners.Add(card);
                continue;
            }
            // Queens that are no winners, and such spades of any rank, land in no list.
            if (card.Rank() == CardRankType::Queen || suit == CardSuitType::Spades) continue;
            // The length must be exceeded, so this takes at least six cards.
            if (winners >= RunningWinners && own.Count() > RunningSuitLength) continue;
            if (suit == CardSuitType::Hearts) {
                TroubledHearts.Add(card);
            } else {
                AllLosers.Add(card);
                if (allowedCards.HasCard(card)) AllowedCardsLosers.Add(card);
            }
        }
    }
}

}  // namespace HeartsBot
