/*
 * Sorts a set of cards into the features the strategies ask for. One pass over the cards fills the
 * suits, and only then can a second pass over the suits find voids, long runs and winners.
 */
#include "rules/bot/PlayerHandAnalysis.h"

#include "rules/GameLogicHelper.h"
#include "rules/bot/BotUtils.h"

namespace HeartsBot {

PlayerHandAnalysisData PlayerHandAnalysis::GetAnalysisOfPlayerCards(const Deck& cards,
                                                                    const GameLogic& game) {
    // The playable cards are those of the player whose turn it is, so cards should be that
    // player's hand.
    return GetAnalysisOfPlayerCards(cards, game, game.GetPlayableCards(game.GetCurrentPlayer()));
}

PlayerHandAnalysisData PlayerHandAnalysis::GetAnalysisOfPlayerCards(const Deck& cards, const GameLogic& game,
                                                                    const Deck& allowedCards) {
    PlayerHandAnalysisData data;
    // Taken as given, without checking against cards.
    data.AllowedCards = allowedCards;
    for (Card card : cards) {
        data.CardsBySuit.AddCard(card);
        if (card == Card::QueenOfSpades) data.HasQueenOfSpades = true;
        if (card == Card::JackOfDiamonds) data.HasJackOfDiamonds = true;
        if (card.Rank() <= BotLowRankLimit) data.LowCards.Add(card);
    }
    const DeckBySuit& used = BotUtils::GetUsedCardsBySuitInGame(game);
    for (CardSuitType suit : GameLogicHelper::GetAllSuits()) {
        const Deck& own = data.CardsBySuit.GetSuit(suit);
        if (own.Count() == 0) data.VoidSuits.Add(suit);
        if (own.Count() >= BotLongRunLimit) data.LongRunSuits.Add(suit);
        // Void suits get 0 winners, since there is no own card to count.
        data.NumWinnersBySuit[static_cast<int>(suit)] =
            BotUtils::GetNumOfWinnersInCards(own, used.GetSuit(suit));
    }
    return data;
}

}  // namespace HeartsBot
