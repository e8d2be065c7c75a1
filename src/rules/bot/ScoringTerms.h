#pragma once
// Short forms of the terms every scoring uses: a card's rank value (two 0 to ace 12), the own and used
// cards of its suit, and its greater and rival losers against them.

#include "rules/bot/BotUtils.h"
#include "rules/bot/GameStateAnalysisData.h"
#include "rules/bot/PlayerHandAnalysisData.h"

namespace HeartsBot {

constexpr float AsScore(int value) {
    return static_cast<float>(value);
}
constexpr int RankOf(Card card) {
    return static_cast<int>(card.Rank());
}
constexpr bool IsSpade(Card card) {
    return card.Suit() == CardSuitType::Spades;
}
constexpr bool IsHeart(Card card) {
    return card.Suit() == CardSuitType::Hearts;
}
constexpr bool IsKingOrAce(Card card) {
    return card.Rank() >= CardRankType::King;
}
inline constexpr Card AceOfHearts{CardSuitType::Hearts, CardRankType::Ace};

inline const Deck& OwnOfSuit(const PlayerHandAnalysisData& hand, CardSuitType suit) {
    return hand.CardsBySuit.GetSuit(suit);
}
inline const Deck& UsedOfSuit(const GameStateAnalysisData& state, CardSuitType suit) {
    return state.UsedCardsBySuit->GetSuit(suit);
}
inline int Greater(Card card, const PlayerHandAnalysisData& hand, const DeckBySuit& used) {
    return BotUtils::GetNumOfGreaterRivalCardsThanCard(card, OwnOfSuit(hand, card.Suit()),
                                                       used.GetSuit(card.Suit()));
}
inline int RivalLosers(Card card, const PlayerHandAnalysisData& hand, const DeckBySuit& used) {
    return BotUtils::GetNumOfRivalLosersForCard(card, OwnOfSuit(hand, card.Suit()),
                                                used.GetSuit(card.Suit()));
}
inline float MeanOfOwnSuit(const PlayerHandAnalysisData& hand, CardSuitType suit) {
    return BotUtils::GetMeanRankValueOfCards(OwnOfSuit(hand, suit));
}
// The card winning the current trick; only asked while the trick holds a card.
inline Card WinningCard(const GameLogic& game) {
    return *game.GetTable().CurrentTrick().GetWinningCard();
}
inline bool TrickHasPointCard(const GameLogic& game) {
    for (const auto& [seat, card] : game.GetTable().CurrentTrick().PlayedCards())
        if (card.IsPointCard()) return true;
    return false;
}
inline int FinishedTricks(const GameLogic& game) {
    return static_cast<int>(game.GetTable().Tricks().size());
}

}  // namespace HeartsBot
