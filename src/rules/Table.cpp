#include "rules/Table.h"

namespace HeartsLogic {

void Table::FinishTrick() {
    tricks_.push_back(currentTrick_);
    currentTrick_ = Trick();
}

void Table::ResetTable() {
    tricks_.clear();  // keeps its capacity, so a round allocates nothing
    currentTrick_ = Trick();
}

}  // namespace HeartsLogic
