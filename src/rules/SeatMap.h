#pragma once
// A map from seat to value that enumerates in insertion order, never in key order: the cards on a trick
// come back in play order and score entries in the order they were made. At most four entries, stored
// inline, so tricks and score records never allocate.

#include <array>
#include <utility>

#include "rules/PlayerSeatType.h"

namespace HeartsLogic {

template <typename T>
class SeatMap {
public:
    using Entry = std::pair<PlayerSeatType, T>;

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    bool Contains(PlayerSeatType seat) const { return Find(seat) != nullptr; }

    const T* Find(PlayerSeatType seat) const {
        for (int i = 0; i < count_; ++i)
            if (entries_[i].first == seat) return &entries_[i].second;
        return nullptr;
    }
    T* Find(PlayerSeatType seat) { return const_cast<T*>(std::as_const(*this).Find(seat)); }

    // The seat's value, made (default value, at the end of the order) when missing.
    T& GetOrAdd(PlayerSeatType seat) {
        if (T* found = Find(seat)) return *found;
        entries_[count_] = Entry{seat, T{}};
        return entries_[count_++].second;
    }

    // Replaces the seat's value in place, or appends it.
    void Set(PlayerSeatType seat, T value) { GetOrAdd(seat) = std::move(value); }

    void Clear() {
        for (int i = 0; i < count_; ++i) entries_[i] = Entry{};
        count_ = 0;
    }

    const Entry* begin() const { return entries_.data(); }
    const Entry* end() const { return entries_.data() + count_; }
    Entry* begin() { return entries_.data(); }
    Entry* end() { return entries_.data() + count_; }

    bool operator==(const SeatMap& other) const {
        if (count_ != other.count_) return false;
        for (int i = 0; i < count_; ++i)
            if (!(entries_[i] == other.entries_[i])) return false;
        return true;
    }

private:
    std::array<Entry, NumSeats> entries_{};
    int count_ = 0;
};

}  // namespace HeartsLogic
