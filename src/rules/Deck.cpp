/*
 * Keeps cards in order in a fixed inline array and moves them to a vector once that is full.
 * Counts per suit and rank and a bit map of positions run alongside, so a change of contents has
 * to update them too. A deck that is not initialised holds nothing, and the methods check for that
 * first.
 */
#include "rules/Deck.h"

#include <algorithm>
#include <stdexcept>

#include "rules/ArgumentException.h"

namespace HeartsLogic {

Deck::Deck(std::initializer_list<Card> cards) { AddRange(std::span<const Card>(cards.begin(), cards.size())); }

Deck::Deck(std::span<const Card> cards) { AddRange(cards); }

void Deck::Init() {
    map_ = 0;
    suits_.fill(0);
    ranks_.fill(0);
    count_ = 0;
    spilled_ = false;
    overflow_.clear();
    init_ = true;
}

void Deck::AddSlow(Card card) {
    if (!init_) Init();
    // The card after the first CardsNum moves everything to the vector. The deck then stays there
    // until Init or Clear, even if it shrinks.
    if (!spilled_ && count_ == CardsNum) {
        overflow_.assign(inline_.begin(), inline_.end());
        spilled_ = true;
    }
    if (spilled_)
        overflow_.push_back(card);
    else
        inline_[count_] = card;
    CountIn(card);
}

void Deck::AddRange(std::span<const Card> cards) {
    for (Card card : cards) Add(card);
}

void Deck::Uncount(Card card) {
    --suits_[static_cast<int>(card.Suit())];
    --ranks_[static_cast<int>(card.Rank())];
    map_ &= ~(uint64_t{1} << card.Position());
}

bool Deck::Remove(Card card) {
    if (!init_) return false;
    Card* data = Data();
    for (int i = 0; i < count_; ++i) {
        // Only the first match goes; further copies of the card stay.
        if (data[i] == card) {
            RemoveAt(i);
            return true;
        }
    }
    return false;
}

void Deck::RemoveAt(int index) {
    if (!init_) return;
    if (index < 0 || index >= count_) throw std::out_of_range("index");
    Card* data = Data();
    // Copied first, as closing the gap overwrites its slot and Uncount still needs the card.
    Card card = data[index];
    if (spilled_) {
        overflow_.erase(overflow_.begin() + index);
    } else {
        std::copy(data + index + 1, data + count_, data + index);
    }
    --count_;
    Uncount(card);
}

void Deck::Clear() {
    // Unlike after Init, GetCard now throws ArgumentException and ToString gives "Empty Deck".
    init_ = false;
    map_ = 0;
    suits_.fill(0);
    ranks_.fill(0);
    count_ = 0;
    spilled_ = false;
    overflow_ = {};
}

Card Deck::GetCard(int index) const {
    if (!init_) throw ArgumentException("Deck is empty", "index");
    if (index < 0 || index >= count_) throw std::out_of_range("index");
    return Data()[index];
}

void Deck::SortDeck() {
    if (!init_) return;
    // Insertion sort: hands are short and nearly sorted, and it needs no buffer. Stable, so duplicate
    // copies keep their order.
    Card* data = Data();
    for (int i = 1; i < count_; ++i) {
        const Card card = data[i];
        int j = i;
        // For positions 5, 30, 12 the 30 shifts right and 12 lands between them. The strict
        // comparison is what keeps equal cards in order.
        for (; j > 0 && data[j - 1].Position() > card.Position(); --j) data[j] = data[j - 1];
        data[j] = card;
    }
}

Deck Deck::GetPointCards() const {
    Deck points;
    for (Card card : *this)
        if (card.IsPointCard()) points.Add(card);
    return points;
}

std::string Deck::ToString() const {
    // A deck emptied by Remove is still initialised and yields an empty string instead.
    if (!init_) return "Empty Deck";
    std::string text;
    for (Card card : *this) {
        text += card.ToString();
        text += "; ";
    }
    return text;
}

bool Deck::operator==(const Deck& other) const {
    // Order matters. Comparing the counts first keeps std::equal from reading past the other deck.
    return count_ == other.count_ && std::equal(begin(), end(), other.begin());
}

}  // namespace HeartsLogic
