#pragma once

#include "rules/Deck.h"
#include "rules/SeatMap.h"
#include "rules/Trick.h"

namespace HeartsLogic {

// A trick taken back by undo, with every seat's hand as it stood right after this trick went back.
struct RejectTrickInfo {
    HeartsLogic::Trick Trick;
    SeatMap<Deck> HandStates;
};

}  // namespace HeartsLogic
