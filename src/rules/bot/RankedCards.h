#pragma once
// The scored candidates of one decision. Three float scores per card; sorting compares them in turn and
// keeps the order of entry on full ties, so equal scores leave the choice to hand order.

#include <array>
#include <cstdint>

#include "rules/bot/BotNamespace.h"

namespace HeartsBot {

class RankedCards {
public:
    struct Points {
        float Points1 = 0;
        float Points2 = 0;
        float Points3 = 0;
    };

    RankedCards() { index_.fill(kNone); }
    explicit RankedCards(const Deck& candidates);

    void AddPoints1(float points, Card card) { Entry(card).Points1 += points; }
    void AddPoints2(float points, Card card) { Entry(card).Points2 += points; }
    void AddPoints3(float points, Card card) { Entry(card).Points3 += points; }

    int Count() const { return count_; }
    bool Contains(Card card) const { return index_[card.Position()] != kNone; }
    // The card's scores; all zero when it is no candidate.
    Points GetPoints(Card card) const { return Contains(card) ? points_[index_[card.Position()]] : Points{}; }

    // Best first.
    Deck GetSortedDescendingCardsArray() const;
    // The first card of that order.
    Card GetBestCard() const;

private:
    static constexpr int8_t kNone = -1;

    Points& Entry(Card card);
    bool Before(int a, int b) const;

    std::array<Card, Deck::CardsNum> cards_{};
    std::array<Points, Deck::CardsNum> points_{};
    std::array<int8_t, Deck::CardsNum> index_{};
    int count_ = 0;
};

}  // namespace HeartsBot
