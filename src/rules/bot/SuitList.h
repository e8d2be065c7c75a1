#pragma once
// A list of at most four suits in the order they were added; stored inline.

#include <algorithm>
#include <array>

#include "rules/Card.h"

namespace HeartsBot {

class SuitList {
public:
    void Add(HeartsLogic::CardSuitType suit) { suits_[count_++] = suit; }
    bool Contains(HeartsLogic::CardSuitType suit) const { return std::find(begin(), end(), suit) != end(); }
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    HeartsLogic::CardSuitType operator[](int index) const { return suits_[index]; }
    const HeartsLogic::CardSuitType* begin() const { return suits_.data(); }
    const HeartsLogic::CardSuitType* end() const { return suits_.data() + count_; }

private:
    std::array<HeartsLogic::CardSuitType, 4> suits_{};
    int count_ = 0;
};

}  // namespace HeartsBot
