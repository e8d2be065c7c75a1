/*
 * Keeps one seat's hand, pass selection, chosen card and collected cards in step as the game moves
 * cards about. Choosing a card to play or pass checks the hand but leaves the card there; taking
 * it out is a separate call. Additions to the hand sort it again, and the point card count is kept
 * beside the collection instead of being recomputed on reading.
 */
#include "rules/Player.h"

#include "rules/GameLogic.h"
#include "rules/GameLogicException.h"

namespace HeartsLogic {

void Player::InitHand(Deck hand) {
    hand_ = std::move(hand);
    hand_.SortDeck();
    passCards_.Clear();
    collectedCards_.Clear();
    collectedPointCardsNum_ = 0;
}

void Player::SetPlayCard(Card card) {
    if (!hand_.HasCard(card)) throw GameLogicException("Play: Player doesn't have such card " + card.ToString());
    playCard_ = card;
}

void Player::SetPassCard(Card card) {
    if (!hand_.HasCard(card)) throw GameLogicException("Pass: Player doesn't have such card " + card.ToString());
    // Checked before adding, so a refused card leaves the selection unchanged.
    if (passCards_.Count() >= GameLogic::PassCardsCount)
        throw GameLogicException("Pass: You can't pass more than " + std::to_string(GameLogic::PassCardsCount));
    passCards_.Add(card);
}

bool Player::HasCards(const Deck& cards) const {
    for (Card card : cards)
        if (!hand_.HasCard(card)) return false;
    return true;
}

void Player::TakeFromHand(const Deck& cards) {
    for (Card card : cards) hand_.Remove(card);
}

void Player::AddToHand(Card card) {
    hand_.Add(card);
    hand_.SortDeck();
}

void Player::AddToHand(const Deck& cards) {
    hand_.AddRange(cards);
    hand_.SortDeck();
}

void Player::AddToCollection(const Deck& cards) {
    collectedCards_.AddRange(cards);
    for (Card card : cards)
        if (card.IsPointCard()) ++collectedPointCardsNum_;
}

// The count is taken over the whole collection, including cards held before the call. With two
// copies of one point card and one of another, distinct is 2: a stored 1 is kept, while a stored 3
// or a missing count gives 2.
void Player::RestoreCollection(const Deck& cards, std::optional<int> pointCardsNum) {
    collectedCards_.AddRange(cards);
    uint64_t seen = 0;
    int distinct = 0;
    for (Card card : collectedCards_) {
        // seen has a bit for each point card already counted, so a further copy is skipped.
        if (!card.IsPointCard() || (seen & Deck::CardBit(card))) continue;
        seen |= Deck::CardBit(card);
        ++distinct;
    }
    collectedPointCardsNum_ =
        pointCardsNum && *pointCardsNum >= 0 && *pointCardsNum <= distinct ? *pointCardsNum : distinct;
}

void Player::RemoveFromCollection(Card card) {
    if (collectedCards_.Remove(card) && card.IsPointCard()) --collectedPointCardsNum_;
}

std::string Player::ToString() const { return "Player " + std::string(HeartsLogic::ToString(seatType_)); }

}  // namespace HeartsLogic
