#pragma once

#include <optional>

#include "rules/Deck.h"
#include "rules/SeatMap.h"

namespace HeartsLogic {

class Trick {
public:
    PlayerSeatType LeadingSeat() const { return leadingSeat_; }
    void SetLeadingSeat(PlayerSeatType seat) { leadingSeat_ = seat; }
    // In play order.
    const SeatMap<Card>& PlayedCards() const { return playedCards_; }
    bool HeartsBroken() const { return heartsBroken_; }
    void SetHeartsBroken(bool broken) { heartsBroken_ = broken; }

    // A card already there for the seat is replaced in place.
    void PlayCard(PlayerSeatType seat, Card card) { playedCards_.Set(seat, card); }

    std::optional<Card> GetLeadCard() const { return GetCard(leadingSeat_); }
    std::optional<CardSuitType> GetLeadingSuit() const;
    std::optional<Card> GetCard(PlayerSeatType seat) const;
    int Count() const { return playedCards_.Count(); }

    // The trick's own cached deck, refilled in play order; every call overwrites it.
    const Deck& GetCards() const;
    Deck GetPointCards() const { return GetCards().GetPointCards(); }

    // Highest card of the led suit; there is no trump.
    std::optional<PlayerSeatType> GetWinningPlayerSeat() const;
    std::optional<Card> GetWinningCard() const;

    // Cards, leader and mark; the cache is not part of a trick's value.
    bool operator==(const Trick& other) const {
        return leadingSeat_ == other.leadingSeat_ && playedCards_ == other.playedCards_ &&
               heartsBroken_ == other.heartsBroken_;
    }

private:
    mutable Deck cachedDeck_;
    PlayerSeatType leadingSeat_ = PlayerSeatType::South;
    SeatMap<Card> playedCards_;
    bool heartsBroken_ = false;
};

}  // namespace HeartsLogic
