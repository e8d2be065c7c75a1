#pragma once
// An ordered card collection with a presence map and per-suit and per-rank counters on the side, so the
// computer players' many HasCard/HasSuit/HasRank questions are constant-time. Up to 52 cards live inline
// (no allocation for any real hand, trick or pile); a deck holding more spills to the heap. Add never checks
// for an equal card, so a deck may hold a card twice; each Add sets the card's flag and each removal clears it.
//
// A deck that was never filled (new, or after Clear) reads as "Empty Deck"; one filled and then emptied
// reads as the empty text.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "rules/Card.h"

namespace HeartsLogic {

class Deck {
public:
    static constexpr int SuitsNum = 4;
    static constexpr int RanksNum = 13;
    static constexpr int CardsNum = SuitsNum * RanksNum;

    Deck() = default;
    Deck(std::initializer_list<Card> cards);
    explicit Deck(std::span<const Card> cards);

    int Count() const { return count_; }
    bool IsFilled() const { return init_; }

    void Add(Card card) {
        if (init_ && !spilled_ && count_ < CardsNum) {
            inline_[count_] = card;
            CountIn(card);
        } else {
            AddSlow(card);
        }
    }
    void AddRange(std::span<const Card> cards);
    void AddRange(const Deck& other) { AddRange(other.Cards()); }
    bool Remove(Card card);
    void RemoveAt(int index);
    void Clear();

    bool HasCard(Card card) const { return (map_ >> card.Position()) & 1u; }
    bool HasSuit(CardSuitType suit) const { return suits_[static_cast<int>(suit)] > 0; }
    bool HasRank(CardRankType rank) const { return ranks_[static_cast<int>(rank)] > 0; }
    // Presence bits by Card::Position.
    uint64_t Mask() const { return map_; }
    static constexpr uint64_t SuitMask(CardSuitType suit) {
        return ((uint64_t{1} << RanksNum) - 1) << (static_cast<int>(suit) * RanksNum);
    }
    static constexpr uint64_t CardBit(Card card) { return uint64_t{1} << card.Position(); }
    int SuitCount(CardSuitType suit) const { return suits_[static_cast<int>(suit)]; }
    int RankCount(CardRankType rank) const { return ranks_[static_cast<int>(rank)]; }

    Card GetCard(int index) const;
    Card operator[](int index) const { return GetCard(index); }

    void SortDeck();
    Deck GetPointCards() const;

    std::span<const Card> Cards() const { return {Data(), static_cast<size_t>(count_)}; }
    const Card* begin() const { return Data(); }
    const Card* end() const { return Data() + count_; }

    std::string ToString() const;

    // Same cards in the same order.
    bool operator==(const Deck& other) const;

private:
    const Card* Data() const { return spilled_ ? overflow_.data() : inline_.data(); }
    Card* Data() { return spilled_ ? overflow_.data() : inline_.data(); }
    void Init();
    void AddSlow(Card card);
    void CountIn(Card card) {
        ++count_;
        ++suits_[static_cast<int>(card.Suit())];
        ++ranks_[static_cast<int>(card.Rank())];
        map_ |= uint64_t{1} << card.Position();
    }
    void Uncount(Card card);

    std::array<Card, CardsNum> inline_{};
    std::vector<Card> overflow_;
    uint64_t map_ = 0;
    std::array<int32_t, SuitsNum> suits_{};
    std::array<int32_t, RanksNum> ranks_{};
    int count_ = 0;
    bool spilled_ = false;
    bool init_ = false;
};

}  // namespace HeartsLogic
