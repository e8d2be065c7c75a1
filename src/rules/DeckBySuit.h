#pragma once
// A hand split by suit for the computer players. A suit with no deck reads as the shared empty deck,
// which callers only read.

#include <array>

#include "rules/Deck.h"

namespace HeartsLogic {

class DeckBySuit {
public:
    DeckBySuit() = default;
    explicit DeckBySuit(const Deck& deck) { AddDeck(deck); }

    void AddDeck(const Deck& deck);
    void AddCard(Card card);
    void RemoveCard(Card card);
    const Deck& GetSuit(CardSuitType suit) const;
    void CleanUp();

    static const Deck& EmptyDeck();

private:
    // A suit's deck exists once it got its first card (it stays, even when emptied again).
    std::array<Deck, Deck::SuitsNum> decks_{};
};

}  // namespace HeartsLogic
