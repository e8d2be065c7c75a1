/*
 * Routes each card to the Deck at its suit's index, so reading one suit needs no search through
 * the hand.
 */
#include "rules/DeckBySuit.h"

namespace HeartsLogic {

const Deck& DeckBySuit::EmptyDeck() {
    static const Deck empty;
    return empty;
}

void DeckBySuit::AddDeck(const Deck& deck) {
    for (Card card : deck) AddCard(card);
}

void DeckBySuit::AddCard(Card card) { decks_[static_cast<int>(card.Suit())].Add(card); }

void DeckBySuit::RemoveCard(Card card) { decks_[static_cast<int>(card.Suit())].Remove(card); }

// A reference taken before the suit's first card stays on the shared empty deck and never shows
// cards added later.
const Deck& DeckBySuit::GetSuit(CardSuitType suit) const {
    const Deck& deck = decks_[static_cast<int>(suit)];
    return deck.IsFilled() ? deck : EmptyDeck();
}

void DeckBySuit::CleanUp() {
    for (Deck& deck : decks_) deck.Clear();
}

}  // namespace HeartsLogic
