#pragma once

#include "rules/Card.h"
#include "rules/PlayerSeatType.h"

namespace HeartsLogic {

// One passed card and the seat that receives it.
struct PassCardInfo {
    PlayerSeatType To = PlayerSeatType::South;
    HeartsLogic::Card Card;
};

}  // namespace HeartsLogic
