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

namespace {
bool Before(const RankedCards::Points& a, const RankedCards::Points& b) {
    if (a.Points1 != b.Points1) return a.Points1 > b.Points1;
    if (a.Points2 != b.Points2) return a.Points2 > b.Points2;
    return a.Points3 > b.Points3;
}
}  // namespace

Deck RankedCards::GetSortedDescendingCardsArray() const {
    // Insertion sort of at most 13 entries: stable and allocation-free.
    std::array<int8_t, Deck::CardsNum> order{};
    for (int i = 0; i < count_; ++i) {
        int j = i;
        while (j > 0 && Before(points_[i], points_[order[j - 1]])) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = static_cast<int8_t>(i);
    }
    Deck sorted;
    for (int i = 0; i < count_; ++i) sorted.Add(cards_[order[i]]);
    return sorted;
}

}  // namespace HeartsBot
