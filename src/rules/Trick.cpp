/*
 * Answers questions about a trick from its leading seat and the cards played so far: led suit, a
 * seat's card, and the current winner. These answers also work on an unfinished trick and are
 * empty when the card they need is missing.
 */
#include "rules/Trick.h"

namespace HeartsLogic {

std::optional<CardSuitType> Trick::GetLeadingSuit() const {
    if (auto lead = GetLeadCard()) return lead->Suit();
    return std::nullopt;
}

std::optional<Card> Trick::GetCard(PlayerSeatType seat) const {
    if (const Card* card = playedCards_.Find(seat)) return *card;
    return std::nullopt;
}

const Deck& Trick::GetCards() const {
    // The returned reference is to this same deck, so an earlier result changes with the next
    // call.
    cachedDeck_.Clear();
    for (const auto& [seat, card] : playedCards_) cachedDeck_.Add(card);
    return cachedDeck_;
}

std::optional<PlayerSeatType> Trick::GetWinningPlayerSeat() const {
    if (playedCards_.Empty()) return std::nullopt;
    auto lead = GetLeadCard();
    PlayerSeatType best = leadingSeat_;
    // A trick whose leader has not played yet has no led suit to follow; the first card stands in.
    Card bestCard = lead ? *lead : playedCards_.begin()->second;
    if (!lead) best = playedCards_.begin()->first;
    for (const auto& [seat, card] : playedCards_) {
        // Cards of another suit cannot win, whatever their rank: after a led five of clubs, the
        // king of hearts loses to the six of clubs.
        if (card.Suit() == bestCard.Suit() && card.Rank() > bestCard.Rank()) {
            best = seat;
            bestCard = card;
        }
    }
    return best;
}

std::optional<Card> Trick::GetWinningCard() const {
    if (auto seat = GetWinningPlayerSeat()) return GetCard(*seat);
    return std::nullopt;
}

}  // namespace HeartsLogic
