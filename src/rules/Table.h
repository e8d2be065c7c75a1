#pragma once

#include <vector>

#include "rules/Trick.h"

namespace HeartsLogic {

class Table {
public:
    Table() { tricks_.reserve(13); }

    // Finished tricks of the round, oldest first.
    const std::vector<Trick>& Tricks() const { return tricks_; }
    std::vector<Trick>& Tricks() { return tricks_; }
    const Trick& CurrentTrick() const { return currentTrick_; }
    Trick& CurrentTrick() { return currentTrick_; }

    void PlayCard(PlayerSeatType seat, Card card) { currentTrick_.PlayCard(seat, card); }
    // The current trick joins the finished ones; a new one opens, led by South until the game sets it.
    void FinishTrick();
    bool IsFirstTrick() const { return tricks_.empty(); }
    void ResetTable();
    void ResetCurrentTrick() { currentTrick_ = Trick(); }

private:
    std::vector<Trick> tricks_;
    Trick currentTrick_;
};

}  // namespace HeartsLogic
