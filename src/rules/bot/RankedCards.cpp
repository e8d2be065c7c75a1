#include "rules/bot/RankedCards.h"

namespace HeartsBot {

RankedCards::RankedCards(const Deck& candidates) {
    index_.fill(kNone);
    for (Card card : candidates) Entry(card);
}

RankedCards::Points& RankedCards::Entry(Card card) {
    int8_t& index = index_[card.Position()];
    if (index == kNone) {
        index = static_cast<int8_t>(count_);
        cards_[count_] = card;
        points_[count_] = Points{};
        ++count_;
    }
    return points_[index];
}

bool RankedCards::Before(int a, int b) const {
    const Points& x = points_[a];
    const Points& y = points_[b];
    if (x.Points1 != y.Points1) return x.Points1 > y.Points1;
    if (x.Points2 != y.Points2) return x.Points2 > y.Points2;
    return x.Points3 > y.Points3;
}

Deck RankedCards::GetSortedDescendingCardsArray() const {
    // Insertion sort of at most 13 entries: stable and allocation-free.
    std::array<int8_t, Deck::CardsNum> order{};
    for (int i = 0; i < count_; ++i) {
        int j = i;
        while (j > 0 && Before(i, order[j - 1])) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = static_cast<int8_t>(i);
    }
    Deck sorted;
    for (int i = 0; i < count_; ++i) sorted.Add(cards_[order[i]]);
    return sorted;
}

Card RankedCards::GetBestCard() const {
    // The earliest entry among the best: a later one must be strictly better to take over.
    int best = 0;
    for (int i = 1; i < count_; ++i)
        if (Before(i, best)) best = i;
    return cards_[best];
}

}  // namespace HeartsBot
