#pragma once
// One seat's state. Only the game changes it; players are compared by identity.

#include <optional>
#include <span>
#include <string>

#include "rules/Deck.h"
#include "rules/PlayerSeatType.h"

namespace HeartsLogic {

class Player {
public:
    explicit Player(PlayerSeatType seat) : seatType_(seat) {}

    PlayerSeatType SeatType() const { return seatType_; }
    const Deck& Hand() const { return hand_; }
    const Deck& PassCards() const { return passCards_; }
    Deck& PassCards() { return passCards_; }
    std::optional<Card> PlayCard() const { return playCard_; }
    const Deck& CollectedCards() const { return collectedCards_; }
    int CollectedPointCardsNum() const { return collectedPointCardsNum_; }

    // The deck becomes the hand, sorted; pass selection and collection are emptied.
    void InitHand(Deck hand);

    void SetPlayCard(Card card);
    void UnsetPlayCard() { playCard_.reset(); }

    void SetPassCard(Card card);
    void UnsetPassCard(Card card) { passCards_.Remove(card); }
    void ClearPassCards() { passCards_.Clear(); }

    bool HasCard(Card card) const { return hand_.HasCard(card); }
    bool HasCards(const Deck& cards) const;
    void TakeFromHand(Card card) { hand_.Remove(card); }
    void TakeFromHand(const Deck& cards);
    void AddToHand(Card card);
    void AddToHand(const Deck& cards);
    void AddToCollection(const Deck& cards);
    // Appends cards to the collection without counting them as collected point cards: the testers'
    // point buttons add copies of cards that are already in the deck.
    void AddCopiesToCollection(std::span<const Card> cards) { collectedCards_.AddRange(cards); }
    // A saved collection, which may hold such copies: each point card counts once, and a stored count is
    // taken when it lies between 0 and the number of different point cards collected.
    void RestoreCollection(const Deck& cards, std::optional<int> pointCardsNum);
    void RemoveFromCollection(Card card);

    std::string ToString() const;

    bool operator==(const Player& other) const { return this == &other; }

private:
    PlayerSeatType seatType_;
    Deck hand_;
    Deck passCards_;
    std::optional<Card> playCard_;
    Deck collectedCards_;
    int collectedPointCardsNum_ = 0;
};

}  // namespace HeartsLogic
