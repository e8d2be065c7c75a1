#pragma once
// Card counting for the computer players. "Own" cards are the asking player's cards of one suit and
// "used" cards the ones played this round in that suit; what is neither is with the other seats.
// The rank helpers at the end compare ranks only and ignore suits.

#include <array>
#include <optional>

#include "rules/bot/BotNamespace.h"
#include "rules/bot/SuitList.h"

namespace HeartsBot {

using SuitCounts = std::array<int, Deck::SuitsNum>;

class BotUtils {
public:
    // The cards played this round, each once. One shared index, brought up to date in place by every
    // call: callers holding it see the latest state.
    static const DeckBySuit& GetUsedCardsBySuitInGame(const GameLogic& game);
    // Per suit, the seats (all four, the asking one included) whose hand holds none of it.
    static SuitCounts GetNumVoidPlayersBySuitInGame(const GameLogic& game);
    static SuitList GetVoidSuits(const Player& player);

    static int GetNumOfGreaterRivalCardsThanCard(Card card, const Deck& playerCards, const Deck& usedCards);
    static int GetNumOfRivalLosersForCard(Card card, const Deck& playerCards, const Deck& usedCards);
    static Deck GetRivalsUnusedCardsForSuit(CardSuitType suit, const Deck& playerCards,
                                            const Deck& usedCards);
    // Own cards whose every higher rank is used or own.
    static int GetNumOfWinnersInCards(const Deck& playerCards, const Deck& usedCards);
    // Per suit present, the last card of that suit when every higher rank is used (own cards do not count).
    static Deck GetWinnersInCards(const Deck& cards, const DeckBySuit& usedCards);
    static SuitCounts GetNumOfRivalLosersInPlayerCardsBySuit(const DeckBySuit& playerCards,
                                                             const DeckBySuit& usedCards);

    // A seat's total including the running round. The current round's record is empty until its first
    // trick is scored, so until then the finished rounds' totals stand in.
    static int GetRunningTotal(const GameLogic& game, const Player& player);

    // These need at least one card.
    static Card GetLowestCardIn(const Deck& cards);
    static Card GetBiggestCardIn(const Deck& cards);
    static std::optional<Card> GetBiggestCardBellow(Card reference, const Deck& cards);
    static std::optional<Card> GetLowestCardGreaterThan(Card reference, const Deck& cards);
    // Mean of rank value + 1 (two 1, ace 13).
    static float GetMeanRankValueOfCards(const Deck& cards);
};

}  // namespace HeartsBot
