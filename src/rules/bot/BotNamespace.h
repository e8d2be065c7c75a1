#pragma once
// The computer players read the rules engine's records everywhere; its names are used unqualified here.

#include "rules/Card.h"
#include "rules/Deck.h"
#include "rules/DeckBySuit.h"
#include "rules/GameLogic.h"
#include "rules/Player.h"

namespace HeartsBot {
using namespace HeartsLogic;
}  // namespace HeartsBot
